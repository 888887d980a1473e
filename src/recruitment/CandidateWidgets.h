#pragma once

#include <string>

#include "engine/core/Math.h"
#include "memberpanel/VOVER_Attribute.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The small pieces both hire screens draw a candidate with, in the shell's flat look.
namespace CandidateWidgets {

// Text in ink, wrapped in its box, that lets the pointer through.
engine::Text* InkText(engine::GameObject& parent, const std::string& name,
                      engine::Vector2 anchorMin, engine::Vector2 anchorMax, float fontSize);
// An icon with its help hook and a value beside it (or below it, `stacked`), in a box of its own.
VOVER::Attribute AttributeBox(engine::GameObject& parent, const std::string& name,
                              engine::Vector2 anchorMin, engine::Vector2 anchorMax, bool stacked,
                              float fontSize);

}  // namespace CandidateWidgets
