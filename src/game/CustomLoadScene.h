#pragma once

#include <string>

#include "engine/core/Behaviour.h"

// Button actions that change scene.
class CustomLoadScene : public engine::Behaviour {
public:
    void LoadCurrentGameScene();
    void LoadCustomScene(const std::string& sceneName);
};
