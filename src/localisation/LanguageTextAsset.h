#pragma once

#include <string>
#include <string_view>

#include "localisation/Localisation.h"

// A plain text asset kept once per language bundle under a "Name_{language}" pattern: prose
// that translators edit as a whole rather than as table cells. Only the loaded bundle's own
// language is at hand; the English one is read from its bundle on demand.
class LanguageTextAsset {
public:
    enum class Source { Own, English, None };
    struct Result {
        std::string text;
        Source source = Source::None;
    };

    // The asset of the language, trimmed; when its bundle has none (or only blanks), the
    // English one. Logs nothing.
    static Result Read(std::string_view assetPattern, Localisation::Language language);
    // Read, with a warning that ends in `englishShown` when the English text stands in, and an
    // error that ends in `leftEmpty` when there is none at all.
    static std::string ReadOrLog(std::string_view assetPattern, Localisation::Language language,
                                 std::string_view englishShown, std::string_view leftEmpty);
    static std::string AssetName(std::string_view assetPattern, Localisation::Language language);
};
