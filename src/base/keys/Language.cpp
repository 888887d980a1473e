#include "base/keys/Language.h"

#include "engine/core/Log.h"

namespace keys {

std::string Abbreviation(Language language) {
    switch (language) {
        case Language::English:
            return "en";
        case Language::German:
            return "de";
        case Language::French:
            return "fr";
        case Language::NONE:
            return "{language}";
        case Language::Spanish:
            return "sp";
        case Language::Russian:
            return "ru";
        case Language::Japanese:
            return "ja";
        case Language::SimplifiedChinese:
            return "sch";
        case Language::MaxLengthLanguage:
            return "MAX";
    }
    engine::Log::Error("Localisation: No Abbreviation for " +
                       engine::Enum<Language>::Name(language) + " defined!");
    return {};
}

}  // namespace keys
