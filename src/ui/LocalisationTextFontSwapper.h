#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "localisation/Localisation.h"

#define LOCALISATION_TEXT_FIELD_OPTIONS(X) X(UI, 0) X(TooltipTitle, 1) X(ShortText, 2)

// Gives the text below its object the words of a table entry and the font of the current
// language, and both again after every language change, so Japanese and Chinese are drawn in
// a face made for them and never as empty boxes.
class LocalisationTextFontSwapper : public engine::Behaviour {
public:
    using Language = Localisation::Language;

    ENGINE_NESTED_ENUM(textFieldOptions, int, LOCALISATION_TEXT_FIELD_OPTIONS)

    bool UseVexaLoca = false;
    std::string VexaMacro;
    textFieldOptions locatable = textFieldOptions::UI;
    // Empty: the words are the scene's own and only the font follows the language.
    std::string tableIdentifier;
    std::string overrideLatinFont;
    std::vector<Localisation::LanguageFont> overrideSpecificFonts;
    Language usedLanguage = Language::NONE;
    std::string usedFont;

    void UpdateFont(Language newLanguage, bool force);
    void UpdateFont(Language newLanguage) { UpdateFont(newLanguage, false); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string TableText() const;
    engine::SubscriptionId subscription_ = 0;
};
