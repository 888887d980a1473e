#pragma once

#include "engine/core/Scene.h"

// "OptionsMenue": the options card, loaded over the main menu or the pause menu.
struct OptionsMenueScene {
    static void Build(engine::Scene scene);
};
