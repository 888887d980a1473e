#pragma once

#include "engine/core/Behaviour.h"

// Plays its object's timeline again and again after random breaks, never restarting it while
// it still plays.
class RandomAnimation : public engine::Behaviour {
public:
    float initialBreak = 0;
    float minimumBreak = 0.5f;
    float maximumBreak = 5;

    float Countdown() const { return countdown_; }

protected:
    void Start() override;
    void Update() override;

private:
    float countdown_ = 0;
};
