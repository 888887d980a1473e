#pragma once

#include "engine/core/Scene.h"

// "AchievementScreen": the list of achievements over the game, opened from the pause menu.
struct AchievementScreenScene {
    static void Build(engine::Scene scene);
};
