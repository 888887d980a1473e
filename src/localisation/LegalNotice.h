#pragma once

#include <string>
#include <string_view>

#include "localisation/Localisation.h"

// The body of the options' legal panel: one plain text asset per language bundle, written as
// prose with real line breaks, so translators edit it as a letter rather than as table cells.
class LegalNotice {
public:
    static constexpr std::string_view kAssetName = "LegalNotice_{language}";

    // The notice of the language from its bundle. A bundle without one gives the English
    // notice, read from the English bundle, and a warning; with none at all, an error and the
    // empty text.
    static std::string Text(Localisation::Language language);
};
