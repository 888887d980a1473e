#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/RaycastFilter.h"

// Lets the pointer pass through its element to what lies behind it.
class IgnoreRaycast : public engine::Behaviour, public engine::IRaycastFilter {
public:
    bool IsRaycastLocationValid(engine::Vector2, const engine::Camera*) const override {
        return false;
    }
};
