#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

// Shakes its object around its resting place, a new random offset each frame; it never drifts.
class CameraVibration : public engine::Behaviour {
public:
    engine::Vector2 variation;
    engine::Vector3 oldShift;
    engine::Vector3 newShift;

protected:
    void Update() override;
};
