#pragma once

namespace engine {
class GameObject;
}
class CM_ContactsInventory;
class UI_CityMap;

namespace ContactsPanelBuilder {
// How many contacts the panel lists at most.
constexpr int kSlotCount = 7;
// The panel under the map's canvas, registered as the map's contacts panel, with the
// contacts key and the back key wired to it.
CM_ContactsInventory* Build(engine::GameObject& canvas, UI_CityMap* screens);
}  // namespace ContactsPanelBuilder
