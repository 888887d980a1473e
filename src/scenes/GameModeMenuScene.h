#pragma once

#include "engine/core/Scene.h"

// "GameModeMenu": one card per game mode, and the way back to the main menu.
struct GameModeMenuScene {
    static void Build(engine::Scene scene);
};
