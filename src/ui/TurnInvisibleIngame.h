#pragma once

#include "engine/core/Behaviour.h"

// Hides a helper object's picture (and, when asked, its collider) once the game runs.
class TurnInvisibleIngame : public engine::Behaviour {
public:
    bool turnOffCollisionToo = false;

protected:
    void Start() override;
};
