#pragma once

#include <string_view>

#include "engine/core/Scene.h"

// Where the game starts: the intro plays while "Persistent" loads behind it, held back until
// the intro leaves. Tests skip both and load "Persistent" directly.
class BootScene {
public:
    static constexpr std::string_view kName = "Boot";
    static void Build(engine::Scene scene);
    // Voiced scenes before the sound manager play through the music bus: it exists from the
    // start and follows the stored master level.
    static void SetMusicBusFromStoredMaster();
};
