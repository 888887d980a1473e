#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

// Marks an element that a card beside the pointer keeps clear of while it is shown: a control
// the player must still reach, such as the calendar that ends the planning, or the member bar.
class TooltipKeepClear : public engine::Behaviour {
public:
    // The marked elements that are shown now, in screen pixels (y up).
    static std::vector<engine::Rect> ShownScreenRects();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
