#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

// Hides an interface element by moving it far away, and back; hides nest, so the element comes
// back only when every hide was undone.
class MoveToHidingPlace : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Vector3 hidingOffset{6000, 6000, 0};
    int hiddenCounter = 0;

    bool IsHidden() const { return hiddenCounter > 0; }
    void SetIsHidden(bool hidden);
};
