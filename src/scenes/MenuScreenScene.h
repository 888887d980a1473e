#pragma once

#include "engine/core/Scene.h"

// "MenuScreen": the main menu with its language sub-menu.
struct MenuScreenScene {
    static void Build(engine::Scene scene);
};
