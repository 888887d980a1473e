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

// The lines of the credits' section after the given heading (counted from 0).
std::vector<std::string> SectionLines(const std::string& credits, size_t heading) {
    std::vector<std::string> lines;
    size_t seen = 0;
    bool inside = false;
    size_t start = 0;
    while (start < credits.size()) {
        size_t end = credits.find('\n', start);
        if (end == std::string::npos) end = credits.size();
        const std::string line = credits.substr(start, end - start);
        start = end + 1;
        if (line.rfind("# ", 0) == 0) {
            inside = seen++ == heading;
            continue;
        }
        if (inside && !line.empty()) lines.push_back(line);
    }
    return lines;
}

TEST(CreditsTextTest, theBuiltWithSectionIsTheListTheBuildLinks) {
    // The build records at least the window, the text, the video and the data libraries.
    EXPECT_GE(CreditsController::ThirdPartyLibraries().size(), 8u);
    for (const CreditsController::Library& library : CreditsController::ThirdPartyLibraries()) {
        EXPECT_FALSE(library.name.empty());
        EXPECT_FALSE(library.licence.empty()) << library.name;
    }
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
        EXPECT_EQ(credits.find(CreditsController::kLibrariesToken), std::string::npos) << name;
        // The section after "Studio Kellerfenster"'s team names exactly the libraries the build
        // links, each with its licence, in every language.
        const std::vector<std::string> shown = SectionLines(credits, 2);
        ASSERT_EQ(shown.size(), CreditsController::ThirdPartyLibraries().size()) << name;
        for (size_t i = 0; i < shown.size(); ++i) {
            const CreditsController::Library& library = CreditsController::ThirdPartyLibraries()[i];
            EXPECT_EQ(shown[i],
                      std::string(library.name) + " (" + std::string(library.licence) + ")")
                << name;
        }

        const std::vector<std::string> headings = Headings(credits);
        if (language == Language::English) {
            englishHeadings = headings;
            ASSERT_GE(englishHeadings.size(), 4u);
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
