#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

// The plain screens of the scenes whose artwork comes later: an overlay canvas, lines of
// text and a button, laid out in bands from the top of the screen.
namespace PlainScreen {

engine::RectTransform* Canvas(const std::string& name, int sortingOrder = 0);
// A band of the screen between two heights given as fractions from the bottom.
engine::Text* Line(engine::RectTransform* canvas, const std::string& name, float bottom, float top,
                   float fontSize);
engine::GameObject* Button(engine::RectTransform* canvas, const std::string& name,
                           const std::string& label, std::function<void()> onClick);

}  // namespace PlainScreen
