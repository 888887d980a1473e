#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
class Toggle;
}  // namespace engine

// The pieces the menus are built from, in the shell's flat look, so every menu screen reads
// as one family with the confirm card.
struct MenuWidgets {
    static engine::RectTransform* Canvas(const std::string& name, int sortingOrder,
                                         engine::Scene scene);
    static engine::RectTransform* Stretched(const std::string& name, engine::GameObject& parent,
                                            engine::Vector2 offsetMin = {},
                                            engine::Vector2 offsetMax = {});
    // A box of a fixed size whose centre sits at an anchor of its parent, shifted by offset.
    static engine::RectTransform* Box(const std::string& name, engine::GameObject& parent,
                                      engine::Vector2 anchor, engine::Vector2 offset,
                                      engine::Vector2 size);
    static engine::Image* Fill(engine::RectTransform* rect, engine::Color color);
    static engine::Text* Label(engine::GameObject& parent, const std::string& name, float fontSize,
                               engine::Color color);
    // A filled button whose first text child is "Label".
    static engine::Button* TextButton(engine::GameObject& parent, const std::string& name,
                                      engine::Vector2 anchor, engine::Vector2 offset,
                                      engine::Vector2 size, engine::Color fill);
    // A check box with its label to the right; the check mark shows while it is on.
    static engine::Toggle* CheckBox(engine::GameObject& parent, const std::string& name,
                                    engine::Vector2 anchor, engine::Vector2 offset);
    static engine::Slider* Bar(engine::GameObject& parent, const std::string& name,
                               engine::Vector2 anchor, engine::Vector2 offset, float width);
    // The first text below an object, the label a menu writes its words to.
    static engine::Text* FirstText(engine::GameObject* object);
};
