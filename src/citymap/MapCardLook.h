#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
enum class GlyphStyle;
}  // namespace engine

// The city map's cards in the shell's flat look (paper, ink, one accent), built here because
// the map sits below the interface shell that owns those colours.
namespace MapCardLook {
inline constexpr engine::Color kPaper{0.93f, 0.90f, 0.83f, 1};
inline constexpr engine::Color kInk{0.13f, 0.12f, 0.11f, 1};
inline constexpr engine::Color kAccent{0.66f, 0.20f, 0.17f, 1};
inline constexpr engine::Color kMuted{0.36f, 0.34f, 0.31f, 1};
inline constexpr float kPadding = 20;
inline constexpr float kTitleFontSize = 28;
inline constexpr float kTextFontSize = 23;
inline constexpr float kUprightScale = 1.3f;

// A hidden card below `canvas`: the root to place, with a paper face and an accent edge.
engine::RectTransform& Root(engine::GameObject& canvas, const std::string& name,
                            engine::Vector2 size);
engine::GameObject& Face(engine::RectTransform& root);
// A text at `position` (from the face's upper-left corner) with the given size.
engine::Text& Label(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                    engine::Vector2 size, float fontSize, engine::GlyphStyle style);
engine::Image& Icon(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                    float size);
}  // namespace MapCardLook
