#pragma once

#include "engine/core/Scene.h"

// "AchievementScreen": the list of achievements over the game, opened from the pause menu.
struct AchievementScreenScene {
    static void Build(engine::Scene scene);
    // The card that tells of an achievement just earned; one for the whole run.
    static void BuildNotice(engine::Scene scene);
};
