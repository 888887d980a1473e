#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

// Grows its object from nothing to its own scale, smoothly, each time it is switched on.
class ScaleIn : public engine::Behaviour {
public:
    float time = 0.5f;
    engine::Vector3 startScale;

protected:
    void Awake() override { startScale = transform().LocalScale(); }
    void OnEnable() override;

private:
    engine::Routine Grow();
    engine::Coroutine growing_;
};
