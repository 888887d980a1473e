#pragma once

class MissionController;
namespace engine {
class RectTransform;
}

// The week panel and the mission panel of the results scene, built on its canvas and handed
// to the controller, with their buttons bound to the flow.
namespace MissionResultsPanels {

void Build(engine::RectTransform& canvas, MissionController& controller);

}  // namespace MissionResultsPanels
