/*
 * Each enable finds a parent canvas if none is set, keeps it for later, and places the panel from
 * its default pivot.
 */
#include "interface/tooltipInWorlSpace.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "interface/TooltipNearMouse.h"

void tooltipInWorlSpace::OnEnable() {
    if (!canvas) canvas = engine::Ref<engine::Canvas>(GetComponentInParent<engine::Canvas>(true));
    auto* rect = GetComponent<engine::RectTransform>();
    if (canvas && rect) TooltipNearMouse::SetToMousePosition(*canvas, *rect, defaultPivot);
}
