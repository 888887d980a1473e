#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "TextTokens.h"
#include "game/AssetBundleManager.h"
#include "localisation/LegalNotice.h"
#include "localisation/Localisation.h"
#include "localisation/VexaLocalisation.h"
#include "support/ContentCheck.h"
#include "support/ContentSource.h"
#include "support/TestWorld.h"

namespace {

using Language = Localisation::Language;
using Vexa = LocalisationVexa;

constexpr Language kLanguages[] = {
    Language::English, Language::German,   Language::French,           Language::Spanish,
    Language::Russian, Language::Japanese, Language::SimplifiedChinese};

TEST(FrameworkContentTest, EveryLanguageHasItsOwnFrameworkTextsAndLegalNotice) {
    TestWorld world;
    BundleSource::Install(std::make_shared<ContentSource>());
    AssetBundleManager* loader = world.AddLoader();
    VexaLocalisation* vexa =
        engine::GameObject::Create("Localisation")->AddComponent<VexaLocalisation>();

    std::map<Vexa, std::string> english;
    std::string englishNotice;
    for (Language language : kLanguages) {
        const std::string name = engine::Enum<Language>::Name(language);
        ASSERT_TRUE(loader->LoadLanguageAssetBundle(language)) << name;
        engine::LogCapture log;
        vexa->UpdateTexts(language);
        const std::string notice = LegalNotice::Text(language);
        EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0u)
            << name;

        // Each language's own table holds every key: none is left to the English stand-in,
        // which would log a warning above.
        for (Vexa key : engine::Enum<Vexa>::Values()) {
            const std::string text = vexa->GetText(key);
            EXPECT_FALSE(text.empty()) << name << " " << engine::Enum<Vexa>::Name(key);
            EXPECT_EQ(text.find("[missing Makro]"), std::string::npos)
                << name << " " << engine::Enum<Vexa>::Name(key);
            if (language != Language::English) {
                EXPECT_EQ(TextTokens(text), TextTokens(english[key]))
                    << name << " " << engine::Enum<Vexa>::Name(key);
            }
        }
        // Every translation names both fonts with their licences and the folder of the shipped
        // pages; the project has no mail address to give.
        for (const char* must : {"DejaVu Sans", "Bitstream", "Noto Sans CJK",
                                 "SIL Open Font License", "1.1", "StreamingAssets/Legal"})
            EXPECT_NE(notice.find(must), std::string::npos) << name << " lacks " << must;
        EXPECT_EQ(notice.find('@'), std::string::npos) << name << " names a mail address";

        if (language == Language::English) {
            english = vexa->currentTexts;
            englishNotice = notice;
            continue;
        }
        EXPECT_NE(notice, englishNotice) << name;
        for (Vexa key :
             {Vexa::SAVEGAME_SLOTS_FULL, Vexa::T_Privacy_Policy, Vexa::LANGUAGE_SETTING_WARNING})
            EXPECT_NE(vexa->GetText(key), english[key])
                << name << " " << engine::Enum<Vexa>::Name(key);
    }
}

}  // namespace
