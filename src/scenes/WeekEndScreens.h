#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Scene.h"

// The screens that interrupt the week's end until their own contents are built: the heat and
// low-morale screens with their continue button, and the historic scenes the date tables
// name, each ending as a historic scene ends.
namespace WeekEndScreens {

void BuildContinueScreen(engine::Scene scene);
void BuildHistoricScene(engine::Scene scene);
// The historic scenes of the four date tables.
const std::vector<std::string_view>& HistoricSceneNames();

}  // namespace WeekEndScreens
