#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Scene.h"

namespace engine {
class GameObject;
}

// The week's results scene: the city map under the results camera with a mark for each
// mission, the week panel and the mission panel, the hire screen and the results controller
// that walks them. The member bar is built by the layer that owns it, through `memberBar`.
namespace MissionResultsSceneBuilder {

inline constexpr std::string_view kSceneName = "MapMissionResults";
inline constexpr const char* kCanvasName = "ResultsCanvas";

void Build(engine::Scene scene, const std::function<void(engine::GameObject&)>& memberBar = {});

}  // namespace MissionResultsSceneBuilder
