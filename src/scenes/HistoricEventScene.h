#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"

// The historic scenes the chapters' date tables name: each tells, with its own script, what
// happened in the city that week as the player character lived it.
namespace HistoricEventScene {

const std::vector<std::string_view>& Names();
// The scene's script, the default-language resource its translations are named after.
std::string ScriptOf(std::string_view sceneName);
void Build(engine::Scene scene);
void Register();

}  // namespace HistoricEventScene
