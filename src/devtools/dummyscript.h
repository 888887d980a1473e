#pragma once

#include "engine/core/Behaviour.h"

// A placeholder behaviour for scenes being put together; it does nothing.
class dummyscript : public engine::Behaviour {
protected:
    void Start() override {}
    void Update() override {}
};
