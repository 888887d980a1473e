#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"

// The historic scenes the date tables name, until their own contents are built: each ends as a
// historic scene ends.
namespace WeekEndScreens {

void BuildHistoricScene(engine::Scene scene);
// The historic scenes of the four date tables.
const std::vector<std::string_view>& HistoricSceneNames();

}  // namespace WeekEndScreens
