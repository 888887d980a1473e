#pragma once

namespace engine {
class RectTransform;
}  // namespace engine

class MissionDisruption;
class MissionDisruptionView;

// The disruption pop-up of the results scene over a canvas: the mission's running text, the
// disruption's card, three reaction cards, the countdown with its clock and the speech bubble,
// wired to the disruption that plays in it by the view it answers. Hidden until a disruption
// opens.
namespace DisruptionScreenBuilder {

MissionDisruptionView& Build(engine::RectTransform& canvas, MissionDisruption& disruption);

}  // namespace DisruptionScreenBuilder
