#pragma once

#include <string>

#include "base/keys/Language.h"
#include "game/AssetBundleManager.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "support/ContentSource.h"
#include "support/TestWorld.h"

// The real short texts of one language in the game's store, for the screens whose lines come
// from them: the language's real bundle is copied into the world's memory and read as the game
// reads it. False when the content or the bundle could not be read.
inline bool UseRealShortTexts(TestWorld& world, keys::Language language = keys::Language::English) {
    const std::string abbreviation = keys::Abbreviation(language);
    BundleSource::Result real = ContentSource().Open(TestWorld::LanguageBundlePath(abbreviation));
    if (!real.ok) return false;
    for (auto& [name, text] : real.texts) world.PutLanguageTable(abbreviation, name, text);
    AssetBundleManager* loader = AssetBundleManager::assetBundleManagerInstance.Get();
    if (!loader) loader = world.AddLoader();
    if (!loader->LoadLanguageAssetBundle(language)) return false;
    Localisation::texts().UpdateShortUITexts(language);
    return true;
}
