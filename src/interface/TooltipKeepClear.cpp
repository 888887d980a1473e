/*
 * Keeps one list of enabled markers and measures them on request. Markers join when enabled and
 * leave when disabled, so no scene search is needed.
 */
#include "interface/TooltipKeepClear.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace {

std::vector<engine::Ref<TooltipKeepClear>>& Marked() {
    static std::vector<engine::Ref<TooltipKeepClear>> marked;
    return marked;
}

}  // namespace

void TooltipKeepClear::OnEnable() { Marked().emplace_back(this); }

void TooltipKeepClear::OnDisable() {
    // Also drops references whose object is gone.
    std::erase_if(Marked(),
                  [this](const engine::Ref<TooltipKeepClear>& m) { return !m || m.Get() == this; });
}

std::vector<engine::Rect> TooltipKeepClear::ShownScreenRects() {
    std::vector<engine::Rect> rects;
    for (const engine::Ref<TooltipKeepClear>& marked : Marked()) {
        TooltipKeepClear* m = marked.Get();
        // A listed marker may still be dead or inactive, so each is tested before it is measured.
        if (!m || !m->IsActiveAndEnabled()) continue;
        auto* rect = m->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        const engine::Canvas* canvas = m->gameObject().GetComponentInParent<engine::Canvas>();
        // Without a canvas above it, the element is measured with no camera.
        rects.push_back(engine::RectTransformUtility::ScreenRect(
            *rect, canvas ? canvas->EventCamera() : nullptr));
    }
    return rects;
}
