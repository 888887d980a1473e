#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The pieces the older story views are made of: lines and buttons from templates under one
// parent, and their removal before the next step of the story shows.
namespace PlainStoryParts {

// The line's text field, or none (with a log line) when the template is missing.
engine::Text* AddLine(const std::string& templateName, engine::GameObject* parent,
                      const std::string& line);
engine::Button* AddButton(const std::string& templateName, engine::GameObject* parent,
                          const std::string& label, std::function<void()> onClick);
// Hidden at once, as removal waits for the frame's end and the next lines come before it.
void Remove(engine::GameObject& child);
void RemoveChildren(engine::GameObject* parent, bool onlyButtons = false);

}  // namespace PlainStoryParts
