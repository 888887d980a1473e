#pragma once

class MissionController;
class MissionControllerDisplay;
namespace engine {
class RectTransform;
}

// The week panel and the mission panel of the results scene, built on its canvas and handed
// to the controller as its display, with their buttons bound to the flow.
namespace MissionResultsPanels {

MissionControllerDisplay& Build(engine::RectTransform& canvas, MissionController& controller);

}  // namespace MissionResultsPanels
