#pragma once

namespace engine {
class RectTransform;
}
class CM_Calendar;
class CM_EndTurn;
class UI_CityMap;

// The calendar and the weeks-left counter on the city map's interface, and the end-turn
// question over the chapter canvas, registered with the map's screens.
namespace EndTurnBuilder {

struct Built {
    CM_Calendar* calendar = nullptr;
    CM_EndTurn* dialog = nullptr;
};

Built Build(engine::RectTransform& canvas, engine::RectTransform& mapInterface,
            UI_CityMap& registry);
// The hooks through which the markers, the back key and the map's refresh reach these.
void Connect();

}  // namespace EndTurnBuilder
