#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

// Bobs an interface element up and down, easing in and out at both ends.
class UIAnimation_Sinuslike_Vertical : public engine::Behaviour {
public:
    float amplitude = 1;
    float periodicTime = 1;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Vector3 rest_;
    float phase_ = 0;
    float direction_ = 1;
};
