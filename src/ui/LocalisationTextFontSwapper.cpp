#include "ui/LocalisationTextFontSwapper.h"

#include "base/GlobalEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/Text.h"
#include "interface/Tooltip.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/LocalisationUI.h"
#include "localisation/VexaLocalisation.h"

void LocalisationTextFontSwapper::OnEnable() {
    subscription_ = GlobalEvent::Change_NewLanguage_specified.Subscribe(
        this, [this](Language language) { UpdateFont(language); });
    if (Localisation* manager = Localisation::instance.Get())
        UpdateFont(manager->usedLanguage, true);
    else
        engine::Log::Info("Font\tNo instance of Localisation\n\t" + gameObject().Name());
}

void LocalisationTextFontSwapper::OnDisable() {
    GlobalEvent::Change_NewLanguage_specified.Unsubscribe(subscription_);
    subscription_ = 0;
}

std::string LocalisationTextFontSwapper::TableText() const {
    switch (locatable) {
        case textFieldOptions::UI:
            return Localisation::ui().GetText(tableIdentifier);
        case textFieldOptions::TooltipTitle:
            return Tooltip::Title(tableIdentifier, MemberData::Gender::none);
        case textFieldOptions::ShortText: {
            auto key = engine::Enum<VOVER::ShortUItext>::Parse(tableIdentifier);
            if (key) return Localisation::texts().ShortUItext(*key);
            engine::Log::Warning("Loca\tShortTextID unknown: '" + tableIdentifier + "'\n");
            return "(Unknown: " + tableIdentifier + ")";
        }
    }
    engine::Log::Warning("Loca\tFont Swapper table identifier undefined for " +
                         std::to_string(static_cast<int>(locatable)));
    return "UNDEFINED";
}

void LocalisationTextFontSwapper::UpdateFont(Language newLanguage, bool force) {
    if (!force && newLanguage == usedLanguage) return;
    auto texts = gameObject().GetComponentsInChildren<engine::Text>(true);
    engine::Text* text = texts.empty() ? nullptr : texts.front();
    if (text) {
        if (UseVexaLoca) {
            if (VexaLocalisation* vexa = VexaLocalisation::Instance())
                text->SetText(vexa->GetText(VexaMacro, false));
        } else if (!tableIdentifier.empty()) {
            text->SetText(TableText());
        }
    }
    usedLanguage = newLanguage;

    const Localisation* manager = Localisation::instance.Get();
    std::string font = manager ? manager->currentFont : std::string();
    bool chosen = false;
    for (const Localisation::LanguageFont& special : overrideSpecificFonts)
        if (special.language == newLanguage && !special.font.empty()) {
            font = special.font;
            chosen = true;
            break;
        }
    if (!chosen && !overrideLatinFont.empty() && manager &&
        manager->currentFont == manager->defaultLatinFont)
        font = overrideLatinFont;
    usedFont = font;
    if (text && !font.empty()) text->SetFont(engine::FontRegistry::Named(font));
}
