#include "ui/LanguageSubMenue.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/ui/Text.h"
#include "ui/MenuWidgets.h"

void LanguageSubMenue::OnEnable() {
    if (built_) return;
    built_ = true;
    buttons.clear();
    for (engine::Button* button : gameObject().GetComponentsInChildren<engine::Button>(true))
        if (!buttonTemplate || button != buttonTemplate.Get()) buttons.emplace_back(button);
    languages = engine::Enum<Language>::Values();
    const std::string templateName = buttonTemplate ? buttonTemplate->gameObject().Name() : "";
    for (size_t i = buttons.size(); i < languages.size() && buttonTemplate; ++i) {
        engine::GameObject* copy = engine::Instantiate(buttonTemplate->gameObject(), &gameObject());
        copy->SetName(templateName + " (" + std::to_string(i) + ")");
        copy->SetActive(true);
        buttons.emplace_back(copy->GetComponent<engine::Button>());
    }
    engine::Ref<LanguageSubMenue> self(this);
    for (size_t i = 0; i < buttons.size() && i < languages.size(); ++i) {
        engine::Button* button = buttons[i].Get();
        if (!button) continue;
        const Language language = languages[i];
        if (language == Language::NONE || language == Language::MaxLengthLanguage) {
            button->gameObject().SetActive(false);
            continue;
        }
        if (changeTexts)
            if (engine::Text* label = MenuWidgets::FirstText(&button->gameObject()))
                label->SetText(engine::Enum<Language>::Name(language));
        button->onClick.AddListener([self, language] {
            if (self) self->Button_Clicked(language);
        });
    }
}

void LanguageSubMenue::Button_Clicked(Language language) {
    engine::Log::Info("Clicked Language Button:" + engine::Enum<Language>::Name(language));
    Localisation::ChangeLanguage(language);
    gameObject().SetActive(false);
}
