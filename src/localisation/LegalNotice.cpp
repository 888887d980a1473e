#include "localisation/LegalNotice.h"

#include "engine/core/Log.h"
#include "game/AssetBundleManager.h"
#include "game/BundleSource.h"
#include "game/VOVER_File.h"
#include "localisation/LocaTable.h"

namespace {

using Language = Localisation::Language;

std::string AssetOf(Language language) {
    return VOVER_File::WithLanguage(LegalNotice::kAssetName, language);
}

// Only the loaded bundle's own language is at hand; English is read from its bundle on demand.
std::string EnglishNotice() {
    BundleSource::Result english =
        BundleSource::Current()->Open(AssetBundleManager::LanguageBundlePath(Language::English));
    if (!english.ok) return {};
    auto it = english.texts.find(AssetOf(Language::English));
    return it == english.texts.end() ? std::string() : LocaTable::Trim(it->second);
}

}  // namespace

std::string LegalNotice::Text(Language language) {
    AssetBundleManager* loader = AssetBundleManager::assetBundleManagerInstance.Get();
    const std::string asset = AssetOf(language);
    std::string own =
        loader ? LocaTable::Trim(loader->GetContentOfFile_Loca(asset)) : std::string();
    if (!own.empty()) return own;
    std::string english = language == Language::English ? std::string() : EnglishNotice();
    if (!english.empty()) {
        engine::Log::Warning("Loca\tNo " + asset +
                             " in the language bundle; the English legal notice is shown.\n");
        return english;
    }
    engine::Log::Error("Loca\tNo " + asset +
                       (language == Language::English ? "" : " and no English one") +
                       " in the language bundles; the legal panel stays empty.\n");
    return {};
}
