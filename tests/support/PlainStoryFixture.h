#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// The templates of the older story views and a reading of what they show.
namespace PlainStoryFixture {

constexpr const char* kLine = "OlderViewLine";
constexpr const char* kButton = "OlderViewButton";
constexpr const char* kPicture = "OlderViewPicture";

inline void RegisterTemplates() {
    engine::RegisterTemplate(kLine, [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::Text>();
    });
    engine::RegisterTemplate(kButton, [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::Button>();
        auto* label = engine::RectTransform::CreateObject("Label", &root);
        label->gameObject().AddComponent<engine::Text>();
    });
    engine::RegisterTemplate(kPicture, [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::Image>();
    });
}

// The lines and buttons shown now, leaving out those the view has hidden for removal.
struct Shown {
    std::vector<std::string> lines;
    std::vector<engine::Button*> buttons;
    std::vector<std::string> labels;
};

inline Shown Read(engine::GameObject& parent) {
    Shown shown;
    for (const auto& child : parent.Children()) {
        if (!child->ActiveSelf()) continue;
        auto* text = child->GetComponentInChildren<engine::Text>(true);
        if (auto* button = child->GetComponent<engine::Button>()) {
            shown.buttons.push_back(button);
            shown.labels.push_back(text ? text->GetText() : "");
        } else if (text) {
            shown.lines.push_back(text->GetText());
        }
    }
    return shown;
}

}  // namespace PlainStoryFixture
