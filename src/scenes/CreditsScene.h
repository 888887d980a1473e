#pragma once

#include <string>
#include <string_view>

#include "engine/core/Scene.h"

// "CreditsScene": the credits of the current language rolling up a dark screen, for as long
// as the scene's timeline plays.
struct CreditsScene {
    static constexpr double kRollSeconds = 52;

    static void Build(engine::Scene scene);
    // The credits asset as the roll shows it: a line that starts with "# " is a heading.
    static std::string Markup(std::string_view credits);
};
