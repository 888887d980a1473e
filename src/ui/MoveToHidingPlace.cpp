/*
 * Shifts the target by hidingOffset on the first hide and back on the last undo, so the offset
 * must not change while the element is hidden.
 */
#include "ui/MoveToHidingPlace.h"

#include "engine/core/Transform.h"

void MoveToHidingPlace::SetIsHidden(bool hidden) {
    engine::RectTransform* moved = rectTransform.Get();
    engine::Transform& target = moved ? moved->transform() : transform();
    if (hidden) {
        if (hiddenCounter <= 0) target.SetPosition(target.Position() + hidingOffset);
        ++hiddenCounter;
        return;
    }
    // An undo without a matching hide moves nothing.
    if (hiddenCounter <= 0) return;
    --hiddenCounter;
    if (hiddenCounter == 0) target.SetPosition(target.Position() - hidingOffset);
}
