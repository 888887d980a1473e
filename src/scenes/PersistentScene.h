#pragma once

#include <string_view>

#include "engine/core/Scene.h"

// The scene of the long-lived managers: the bundle loader first (the localisation manager asks
// it for the language bundle at once), then the localisation manager and the central
// controller with the character generator and its other helpers on its object.
class PersistentScene {
public:
    static constexpr std::string_view kName = "Persistent";
    static void Build(engine::Scene scene);
};
