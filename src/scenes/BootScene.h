#pragma once

#include <string_view>

#include "engine/core/Scene.h"

// Where the game starts. Until the platform start-up exists it only hands over to
// "Persistent", which loads the data and the language.
class BootScene {
public:
    static constexpr std::string_view kName = "Boot";
    static void Build(engine::Scene scene);
    // Voiced scenes before the sound manager play through the music bus: it exists from the
    // start and follows the stored master level.
    static void SetMusicBusFromStoredMaster();
};
