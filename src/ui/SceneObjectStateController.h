#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// Puts scene objects into their in-game state when it is created: some shown, some hidden.
class SceneObjectStateController : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> visibleInGame;
    std::vector<engine::Ref<engine::GameObject>> hiddenInGame;

protected:
    void Awake() override;
};
