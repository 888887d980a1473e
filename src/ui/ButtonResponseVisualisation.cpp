/*
 * Growing and shrinking multiply the current scale instead of restoring a stored one, so
 * `isScaledUp` must keep them paired: 1 becomes 1.1 and then 1 again, where two enters unguarded
 * would give 1.21.
 */
#include "ui/ButtonResponseVisualisation.h"

#include "engine/core/Transform.h"

void ButtonResponseVisualisation::OnPointerEnter(engine::PointerEventData&) {
    if (isScaledUp) return;
    transform().SetLocalScale(transform().LocalScale() * BUTTON_SELECT_SCALE_UP_FACTOR);
    isScaledUp = true;
}

void ButtonResponseVisualisation::OnPointerExit(engine::PointerEventData&) { ScaleDown(); }

void ButtonResponseVisualisation::ScaleDown() {
    if (!isScaledUp) return;
    transform().SetLocalScale(transform().LocalScale() * (1 / BUTTON_SELECT_SCALE_UP_FACTOR));
    isScaledUp = false;
}
