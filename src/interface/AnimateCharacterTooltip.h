#pragma once

#include "engine/core/Behaviour.h"

// Drives a character card's tooltip through the animator on its own object; the animation's
// events call these by name, and the card switches itself off when it has closed.
class AnimateCharacterTooltip : public engine::Behaviour {
public:
    static constexpr const char* kParameter = "tooltip";

    void ToolTipOn();
    void ToolTipOff();
    void DisableBox();

    const engine::MethodTable* GetMethods() const override;
};
