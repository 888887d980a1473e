/*
 * Writes what a callback returns into the first text found under its object, inactive children
 * included, and listens for language changes only while enabled.
 */
#include "scenes/LanguageLabel.h"

#include "base/GlobalEvent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void LanguageLabel::Attach(engine::GameObject& object, std::function<std::string()> label) {
    object.AddComponent<LanguageLabel>()->label = std::move(label);
}

void LanguageLabel::OnEnable() {
    GlobalEvent::Change_UpdateLanguage.Subscribe(this, &LanguageLabel::Refresh);
    Refresh();
}

void LanguageLabel::OnDisable() {
    GlobalEvent::Change_UpdateLanguage.Unsubscribe(this, &LanguageLabel::Refresh);
}

void LanguageLabel::Refresh() {
    // Without a callback the text stays as it is.
    if (!label) return;
    if (engine::Text* text = gameObject().GetComponentInChildren<engine::Text>(true))
        text->SetText(label());
}
