#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "localisation/Localisation.h"

// A list with one button per language. The buttons are made once, the first time the list
// opens, so a scene may bring some of its own and the rest come from the template.
class LanguageSubMenue : public engine::Behaviour {
public:
    using Language = Localisation::Language;

    engine::Ref<engine::Button> buttonTemplate;
    std::vector<engine::Ref<engine::Button>> buttons;
    std::vector<Language> languages;
    bool changeTexts = true;

    void Button_Clicked(Language language);

protected:
    void OnEnable() override;

private:
    bool built_ = false;
};
