#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/RaycastFilter.h"

// Its element catches the pointer wherever it is hit.
class BlockRaycast : public engine::Behaviour, public engine::IRaycastFilter {
public:
    bool IsRaycastLocationValid(engine::Vector2, const engine::Camera*) const override {
        return true;
    }
};
