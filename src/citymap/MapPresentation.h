#pragma once

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// The pieces that present the week's markers: the chain shown on a hold, the members'
// portraits at their actions and the point the value texts rise from.
namespace MapPresentation {

// `markers` holds the week's action markers; `mapInterface` is the map's interface panel, the
// portrait frames' parent; `groupSlots` portrait slots are made for the group's positions.
void Build(engine::GameObject& markers, engine::RectTransform& mapInterface, int groupSlots);

}  // namespace MapPresentation
