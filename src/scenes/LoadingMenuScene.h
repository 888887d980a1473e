#pragma once

#include "engine/core/Scene.h"

// "LoadingMenu": the save slots, loaded over the main menu or the pause menu.
struct LoadingMenuScene {
    static void Build(engine::Scene scene);
};
