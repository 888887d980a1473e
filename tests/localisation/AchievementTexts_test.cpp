#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "game/AssetBundleManager.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "support/ContentSource.h"
#include "support/TestWorld.h"

namespace {

using Language = Localisation::Language;

// The figures a text names, in order; a thousands space ("25 000") joins its digits.
std::vector<std::string> Figures(const std::string& text) {
    std::vector<std::string> figures;
    std::string current;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            current += c;
        } else if (c == ' ' && !current.empty() && i + 1 < text.size() &&
                   std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
            continue;
        } else if (!current.empty()) {
            figures.push_back(current);
            current.clear();
        }
    }
    if (!current.empty()) figures.push_back(current);
    return figures;
}

// Whether `text` names every figure of `source`, and none above twelve that the source lacks. A
// translation may write a month or a count as a figure where English spells it out, so small
// figures of its own are allowed.
::testing::AssertionResult SameFigures(const std::string& text, const std::string& source) {
    std::vector<std::string> own = Figures(text);
    const std::vector<std::string> wanted = Figures(source);
    for (const std::string& figure : wanted) {
        auto found = std::find(own.begin(), own.end(), figure);
        if (found == own.end()) return ::testing::AssertionFailure() << "lacks " << figure;
        own.erase(found);
    }
    for (const std::string& figure : own)
        if (std::stoi(figure) > 12) return ::testing::AssertionFailure() << "adds " << figure;
    return ::testing::AssertionSuccess();
}

// Each language's achievement list is its own, row for row the English one, and names the same
// thresholds and dates: a figure mistyped in a translation would promise the wrong goal.
TEST(AchievementTextsTest, everyLanguageTitlesAndDescribesEveryAchievementWithItsFigures) {
    TestWorld world;
    BundleSource::Install(std::make_shared<ContentSource>());
    AssetBundleManager* loader = world.AddLoader();
    ASSERT_TRUE(loader->LoadLanguageAssetBundle(Language::English));
    LocalisationTexts english;
    english.GetAchivementTexts(Language::English);
    ASSERT_NE(english.GetAchivementTextData(55), nullptr);
    ASSERT_EQ(english.GetAchivementTextData(56), nullptr);
    for (Language language : {Language::German, Language::French, Language::Spanish,
                              Language::Russian, Language::Japanese, Language::SimplifiedChinese}) {
        const std::string name = engine::Enum<Language>::Name(language);
        ASSERT_TRUE(loader->LoadLanguageAssetBundle(language)) << name;
        LocalisationTexts own;
        own.GetAchivementTexts(language);
        EXPECT_EQ(own.GetAchivementTextData(56), nullptr) << name;
        for (int row = 0; row < 56; ++row) {
            SCOPED_TRACE(name + " " + std::to_string(row));
            const AchivementTexts* source = english.GetAchivementTextData(row);
            const AchivementTexts* texts = own.GetAchivementTextData(row);
            ASSERT_NE(texts, nullptr);
            EXPECT_FALSE(texts->Title.empty());
            EXPECT_NE(texts->Description, source->Description);
            EXPECT_TRUE(SameFigures(texts->Title, source->Title));
            EXPECT_TRUE(SameFigures(texts->Description, source->Description));
        }
    }
    BundleSource::Install(nullptr);
}

}  // namespace
