#pragma once

#include "engine/core/Behaviour.h"

// The scenes that hold it run at 60 frames a second; the start-up's lower rate holds elsewhere.
class FrameLimitator : public engine::Behaviour {
public:
    static constexpr int kFrameRate = 60;

protected:
    void Awake() override;
};
