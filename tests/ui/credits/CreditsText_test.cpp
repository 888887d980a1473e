#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/AssetBundleManager.h"
#include "localisation/Localisation.h"
#include "scenes/CreditsScene.h"
#include "support/ContentCheck.h"
#include "support/ContentSource.h"
#include "support/TestWorld.h"
#include "ui/CreditsController.h"

namespace {

using Language = Localisation::Language;

constexpr Language kLanguages[] = {
    Language::English, Language::German,   Language::French,           Language::Spanish,
    Language::Russian, Language::Japanese, Language::SimplifiedChinese};

std::vector<std::string> Headings(const std::string& credits) {
    std::vector<std::string> headings;
    size_t start = 0;
    while (start < credits.size()) {
        size_t end = credits.find('\n', start);
        if (end == std::string::npos) end = credits.size();
        if (credits.compare(start, 2, "# ") == 0)
            headings.push_back(credits.substr(start + 2, end - start - 2));
        start = end + 1;
    }
    return headings;
}

TEST(CreditsTextTest, everyLanguageHasItsOwnCreditsWithTheSameNamesAndTools) {
    TestWorld world;
    BundleSource::Install(std::make_shared<ContentSource>());
    AssetBundleManager* loader = world.AddLoader();
    std::vector<std::string> englishHeadings;
    for (Language language : kLanguages) {
        const std::string name = engine::Enum<Language>::Name(language);
        ASSERT_TRUE(loader->LoadLanguageAssetBundle(language)) << name;
        engine::LogCapture log;
        const std::string credits = CreditsController::Text(language);
        EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0u)
            << name;
        for (const char* must :
             {"Studio Kellerfenster", "SDL2", "SDL_ttf", "SDL_mixer", "FFmpeg", "libyaml", "zlib",
              "ICU", "fmt", "libzip", "nlohmann-json", "DejaVu Sans", "Noto Sans CJK",
              "Ilse Brandtner", "Ottilie Graumann", "Lin Xiaoqing"})
            EXPECT_NE(credits.find(must), std::string::npos) << name << " lacks " << must;

        const std::vector<std::string> headings = Headings(credits);
        if (language == Language::English) {
            englishHeadings = headings;
            ASSERT_GT(englishHeadings.size(), 5u);
            continue;
        }
        // The same sections, their headings in the language's own words.
        ASSERT_EQ(headings.size(), englishHeadings.size()) << name;
        int translated = 0;
        for (size_t i = 0; i < headings.size(); ++i)
            translated += headings[i] != englishHeadings[i];
        EXPECT_GE(translated, static_cast<int>(headings.size()) - 3)
            << name << " keeps the English headings";
    }
}

TEST(CreditsTextTest, aLanguageWithoutCreditsShowsTheEnglishOnesAndSaysSo) {
    TestWorld world;
    AssetBundleManager* loader = world.AddLoader();
    struct Case {
        Language language;
        bool english, german;
        const char* expected;
        engine::LogLevel level;
        const char* logged;
    };
    const Case cases[] = {
        {Language::German, true, true, "# Dank", engine::LogLevel::Warning, nullptr},
        {Language::German, true, false, "# Thanks", engine::LogLevel::Warning,
         "Loca\tNo Credits_de in the language bundle; the English credits are shown.\n"},
        {Language::German, false, false, "", engine::LogLevel::Error,
         "Loca\tNo Credits_de and no English one in the language bundles; the credits stay "
         "empty.\n"},
        {Language::English, false, true, "", engine::LogLevel::Error,
         "Loca\tNo Credits_en in the language bundles; the credits stay empty.\n"},
    };
    for (const Case& c : cases) {
        world.bundles->bundles.clear();
        world.PutLanguageTable("en", "UI_en", "ID\tEnglish\n");
        world.PutLanguageTable("de", "UI_de", "ID\tGerman\n");
        if (c.english) world.PutLanguageTable("en", "Credits_en", "# Thanks\n\n");
        if (c.german) world.PutLanguageTable("de", "Credits_de", "\n# Dank\n");
        ASSERT_TRUE(loader->LoadLanguageAssetBundle(c.language));
        engine::LogCapture one;
        EXPECT_EQ(CreditsController::Text(c.language), c.expected);
        if (c.logged)
            EXPECT_TRUE(one.Contains(c.level, c.logged)) << c.expected;
        else
            EXPECT_EQ(one.Count(engine::LogLevel::Warning) + one.Count(engine::LogLevel::Error),
                      0u);
    }
}

TEST(CreditsTextTest, headingsAreMarkedUpAndEveryOtherLineStaysAsWritten) {
    const std::pair<const char*, const char*> cases[] = {
        {"# Art\nPaula\n\nRuben", "<b><size=40>Art</size></b>\nPaula\n\nRuben"},
        {"# Art\r\nPaula\r\n", "<b><size=40>Art</size></b>\nPaula\n"},
        {"#Art\n #Art\nC# and more", "#Art\n #Art\nC# and more"},
        {"", ""},
    };
    for (const auto& [written, shown] : cases)
        EXPECT_EQ(CreditsScene::Markup(written), shown) << written;
}

}  // namespace
