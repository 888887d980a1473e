#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

// One item slot of an inventory window, built into a cell already placed: the drop cell with
// its ground, the widget with the draggable icon, the name and the amount badge, and a frame
// that shows while the keys rest on it (listed in `focusFrames` when given). The window's
// controller finds the widgets among its children. A low cell (`compact`) shares its height
// between the icon and the name instead of giving each its fixed room.
namespace ItemSlotBuilder {

engine::GameObject* Build(engine::RectTransform& cell,
                          std::vector<engine::Ref<engine::GameObject>>* focusFrames = nullptr,
                          bool compact = false);

// The pieces the inventory windows are made of: a rect placed by anchors and offsets inside
// its parent, and a fill that catches the pointer unless told otherwise.
engine::RectTransform* Rect(const std::string& name, engine::GameObject& parent,
                            engine::Vector2 min, engine::Vector2 max,
                            engine::Vector2 offsetMin = {}, engine::Vector2 offsetMax = {});
engine::Image* Fill(engine::RectTransform& rect, engine::Color colour, bool catches = true);

}  // namespace ItemSlotBuilder
