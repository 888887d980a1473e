/*
 * Makes and clears the lines and buttons of a story view. Both builders instantiate a named
 * template under the parent, set the text found inside it and return the component, or null after
 * logging a missing template.
 */
#include "narrative/PlainStoryParts.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Templates.h"

namespace PlainStoryParts {

engine::Text* AddLine(const std::string& templateName, engine::GameObject* parent,
                      const std::string& line) {
    engine::GameObject* object = engine::Instantiate(templateName, parent);
    if (!object) {
        engine::Log::Error("Text template " + templateName + " is missing");
        return nullptr;
    }
    auto* field = object->GetComponentInChildren<engine::Text>(true);
    // A template without a text field logs nothing: its object stays under the parent and the
    // caller gets null.
    if (field) field->SetText(line);
    return field;
}

engine::Button* AddButton(const std::string& templateName, engine::GameObject* parent,
                          const std::string& label, std::function<void()> onClick) {
    engine::GameObject* object = engine::Instantiate(templateName, parent);
    if (!object) {
        engine::Log::Error("Button template " + templateName + " is missing");
        return nullptr;
    }
    object->SetName("Choice[" + label + "]");
    if (auto* text = object->GetComponentInChildren<engine::Text>(true)) text->SetText(label);
    auto* button = object->GetComponentInChildren<engine::Button>(true);
    if (button) button->onClick.AddListener(std::move(onClick));
    return button;
}

void Remove(engine::GameObject& child) {
    child.SetActive(false);
    engine::Destroy(&child);
}

void RemoveChildren(engine::GameObject* parent, bool onlyButtons) {
    if (!parent) return;
    // A child counts as a button when one sits anywhere inside it, and then goes whole; with
    // onlyButtons, plain lines stay.
    for (const auto& child : parent->Children())
        if (!onlyButtons || child->GetComponentInChildren<engine::Button>(true)) Remove(*child);
}

}  // namespace PlainStoryParts
