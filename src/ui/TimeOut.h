#pragma once

#include "engine/core/Behaviour.h"

// Removes its object a fixed time after its first frame (short-lived effects).
class TimeOut : public engine::Behaviour {
public:
    float lifeTime = 1;

protected:
    void Start() override;
};
