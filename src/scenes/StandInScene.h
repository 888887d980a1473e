#pragma once

#include <string_view>

#include "engine/core/Scene.h"

// A scene whose contents are built later. The player is never left in front of an empty
// screen: it says in the current language which screen is not there yet and offers the way
// back, closing itself when it lies over another scene and returning to the main menu when it
// is the only one.
namespace StandInScene {
void Build(engine::Scene scene);
}
