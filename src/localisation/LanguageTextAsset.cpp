#include "localisation/LanguageTextAsset.h"

#include "base/BundleSource.h"
#include "base/BundleTexts.h"
#include "base/VOVER_File.h"
#include "engine/core/Log.h"
#include "localisation/LocaTable.h"

namespace {

using Language = Localisation::Language;

std::string EnglishText(const std::string& asset) {
    return LocaTable::Trim(LocaTable::EnglishContent(asset));
}

}  // namespace

std::string LanguageTextAsset::AssetName(std::string_view assetPattern, Language language) {
    return VOVER_File::WithLanguage(assetPattern, language);
}

LanguageTextAsset::Result LanguageTextAsset::Read(std::string_view assetPattern,
                                                  Language language) {
    BundleTexts* loader = BundleTexts::Current();
    std::string own =
        loader ? LocaTable::Trim(loader->GetContentOfFile_Loca(AssetName(assetPattern, language)))
               : std::string();
    if (!own.empty()) return {std::move(own), Source::Own};
    if (language == Language::English) return {};
    std::string english = EnglishText(AssetName(assetPattern, Language::English));
    if (english.empty()) return {};
    return {std::move(english), Source::English};
}

std::string LanguageTextAsset::ReadOrLog(std::string_view assetPattern, Language language,
                                         std::string_view englishShown,
                                         std::string_view leftEmpty) {
    Result read = Read(assetPattern, language);
    const std::string asset = AssetName(assetPattern, language);
    if (read.source == Source::English)
        engine::Log::Warning("Loca\tNo " + asset + " in the language bundle; " +
                             std::string(englishShown) + ".\n");
    else if (read.source == Source::None)
        engine::Log::Error("Loca\tNo " + asset +
                           (language == Language::English ? "" : " and no English one") +
                           " in the language bundles; " + std::string(leftEmpty) + ".\n");
    return std::move(read.text);
}
