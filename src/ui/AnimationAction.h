#pragma once

#include <string>

#include "engine/core/Event.h"

// A named event an animation can fire.
struct AnimationAction {
    std::string name;
    engine::Event<> actionEvent;

    void InvokeAnimationAction() { actionEvent.Raise(); }
};
