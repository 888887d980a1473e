#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// Shows an object kept hidden in the scene once the game runs.
class EnableOnGameStart : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> hiddenChildren;

protected:
    void Start() override {
        if (hiddenChildren) hiddenChildren->SetActive(true);
    }
};
