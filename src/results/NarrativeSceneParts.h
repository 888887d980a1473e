#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
}

// What the narrative scenes told over the week's end share: a story template that carries one
// script and one picture behind the text, and a paper strip above the text column that says
// what kind of scene this is and what it is about.
namespace NarrativeSceneParts {

// Registers the template under its name once; later calls keep the first registration. With
// `nameField` the template prints a name above the heading, which the story may fill.
void RegisterStoryTemplate(const std::string& templateName, std::string_view script,
                           std::string_view shot, bool nameField = false);
// The strip across the top of the view: `kind` in the accent colour over `name`.
void Heading(engine::GameObject& root, const std::string& kind, const std::string& name);
// Stretches a rect between two anchors of its parent with no offsets.
engine::RectTransform* Anchored(engine::RectTransform* rect, engine::Vector2 min,
                                engine::Vector2 max);

}  // namespace NarrativeSceneParts
