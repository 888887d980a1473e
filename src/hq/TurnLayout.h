#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Screen.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

// The pieces the calendar, the bars and the newspaper are laid out with.
namespace TurnLayout {

// The chapter canvas keeps the width of a landscape screen, so on a portrait phone everything
// of a fixed size would shrink to a third; the turn's pieces grow by this instead.
inline float Scale() { return engine::Screen::Height() > engine::Screen::Width() ? 2.2f : 1.0f; }

// A part of the parent between two anchor corners.
engine::RectTransform* Area(engine::GameObject& parent, const std::string& name,
                            engine::Vector2 min, engine::Vector2 max);
// The SVG from the resources, or a flat colour when it is missing; never a pointer target.
engine::Image* Picture(engine::RectTransform& rect, const char* path, engine::Color fallback);
// A text that lets the pointer through, in an area of its own.
engine::Text* TextIn(engine::GameObject& parent, const std::string& name, engine::Vector2 min,
                     engine::Vector2 max, float size, engine::Color color,
                     engine::TextAnchor alignment);

}  // namespace TurnLayout
