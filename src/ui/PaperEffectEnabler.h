#pragma once

#include "engine/core/Behaviour.h"

// Nudges its vector picture's alpha up by a hair when created, which makes the paper shading
// of the picture's material take effect.
class PaperEffectEnabler : public engine::Behaviour {
protected:
    void Awake() override;
};
