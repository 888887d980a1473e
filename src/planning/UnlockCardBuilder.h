#pragma once

namespace engine {
class RectTransform;
}
class CM_UnlockActionScreen;
class UI_CityMap;

namespace UnlockCardBuilder {

// The unlock card as a paper card over the map, hidden until a marker shows it.
CM_UnlockActionScreen* Build(engine::RectTransform& canvas);
// Builds the card and puts it in the registry's unlock slot, where the markers look for it.
CM_UnlockActionScreen* Register(engine::RectTransform& canvas, UI_CityMap& registry);

}  // namespace UnlockCardBuilder
