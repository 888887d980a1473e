#pragma once

namespace engine {
class RectTransform;
}
class CM_ActionScreen;
class CM_RecreationalScreen;
class UI_CityMap;

// The two action screens of the chapter scene and the card announcing a newly unlocked action,
// as paper cards over the map, registered with the scene's screen registry and connected to the
// markers and the back key.
namespace ActionScreenBuilder {

struct Screens {
    CM_ActionScreen* action = nullptr;
    CM_RecreationalScreen* recreational = nullptr;
};

Screens Build(engine::RectTransform& canvas, UI_CityMap& registry);
// The markers' cover flag and the back key; also resets the shown-screens counter, which must
// not carry over from an earlier scene.
void Connect();

}  // namespace ActionScreenBuilder
