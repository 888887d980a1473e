#pragma once

#include <string_view>

#include "engine/core/Scene.h"

// A scene whose contents are built later: one object named after the scene and a log line,
// so every route between scenes already runs.
namespace StandInScene {
void Build(engine::Scene scene);
}
