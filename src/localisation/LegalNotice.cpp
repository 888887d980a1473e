#include "localisation/LegalNotice.h"

#include "engine/core/Log.h"
#include "localisation/LanguageTextAsset.h"

std::string LegalNotice::Text(Localisation::Language language) {
    using Source = LanguageTextAsset::Source;
    LanguageTextAsset::Result notice = LanguageTextAsset::Read(kAssetName, language);
    const std::string asset = LanguageTextAsset::AssetName(kAssetName, language);
    if (notice.source == Source::English)
        engine::Log::Warning("Loca\tNo " + asset +
                             " in the language bundle; the English legal notice is shown.\n");
    else if (notice.source == Source::None)
        engine::Log::Error(
            "Loca\tNo " + asset +
            (language == Localisation::Language::English ? "" : " and no English one") +
            " in the language bundles; the legal panel stays empty.\n");
    return std::move(notice.text);
}
