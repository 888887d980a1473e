#pragma once

#include "engine/core/Behaviour.h"

// The small spinner of the tutorial card, turning while a video gets ready.
class LoadingSymbolTutorial : public engine::Behaviour {
public:
    float degreePerSecond = 180;

protected:
    void Update() override;
};
