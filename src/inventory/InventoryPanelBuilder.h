#pragma once

#include <string_view>

namespace engine {
class GameObject;
}
class CM_InventoryController;
class GarbageInventoryController;
class UI_CityMap;

// The group inventory panel with its discard bin and the excess window, on a canvas shown with
// the map's interface, registered with the map's screens and the fold-outs, with the inventory key
// and the back key wired to them.
namespace InventoryPanelBuilder {

struct Built {
    CM_InventoryController* panel = nullptr;
    GarbageInventoryController* bin = nullptr;
    GarbageInventoryController* excess = nullptr;
};

constexpr int kSlotsPerRow = 4;
constexpr std::string_view kCanvasName = "GroupInventoryCanvas";
// Just above the glossary's canvas: beside an action screen the group's items come first, and
// the glossary's own tab and help icons bring it on top.
constexpr int kCanvasOrder = 6;
constexpr float kPanelWidth = 720;

Built Build(engine::GameObject& mapInterface, UI_CityMap* screens);
// The keys alone: the inventory key toggles the scene's panel, the back key closes the
// excess window, then the panel.
void WireKeys();

}  // namespace InventoryPanelBuilder
