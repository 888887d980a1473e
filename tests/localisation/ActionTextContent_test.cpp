#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "TextTokens.h"
#include "base/VOVER_File.h"
#include "game/AssetBundleManager.h"
#include "localisation/LocaTable.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "support/ContentSource.h"
#include "support/TestWorld.h"

namespace {

using Language = Localisation::Language;
using ID = ActionTextData::ActionTextID;

constexpr Language kTranslations[] = {Language::German,   Language::French,
                                      Language::Spanish,  Language::Russian,
                                      Language::Japanese, Language::SimplifiedChinese};

constexpr const char* kColumns[] = {"FriendlyName", "Description", "Finale",
                                    "SuccessText",  "GroupStory",  "UnlockStory"};

// A row's texts in column order; the name and the description come first.
using Row = std::vector<std::string>;

std::map<std::string, Row> Rows(const CSVHelper& table) {
    std::map<std::string, Row> rows;
    for (const CSVHelper::Line line : table) {
        Row row;
        for (const char* column : kColumns) row.emplace_back(line[column]);
        rows.try_emplace(std::string(line["ID"]), std::move(row));
    }
    return rows;
}

class ActionTextContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        BundleSource::Install(std::make_shared<ContentSource>());
        loader = world.AddLoader();
        ASSERT_TRUE(loader->LoadLanguageAssetBundle(Language::English));
        english = Rows(LocaTable::ReadEnglish(VOVER_File::LocaID::UnifiedActionTexts));
        ASSERT_FALSE(english.empty());
    }

    TestWorld world;
    AssetBundleManager* loader = nullptr;
    std::map<std::string, Row> english;
};

TEST_F(ActionTextContentTest, EveryLanguageHasEveryTextOfEveryActionWithTheEnglishTokens) {
    for (Language language : kTranslations) {
        const std::string name = engine::Enum<Language>::Name(language);
        ASSERT_TRUE(loader->LoadLanguageAssetBundle(language)) << name;
        engine::LogCapture log;
        const auto own = Rows(LocaTable::Read(VOVER_File::LocaID::UnifiedActionTexts, language));
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u)
            << name;
        EXPECT_EQ(own.size(), english.size()) << name;
        for (const auto& [id, source] : english) {
            SCOPED_TRACE(name + " " + id);
            auto it = own.find(id);
            ASSERT_NE(it, own.end());
            const Row& translated = it->second;
            EXPECT_NE(translated[0], source[0]);
            for (size_t column = 0; column < source.size(); ++column) {
                EXPECT_EQ(translated[column].empty(), source[column].empty()) << kColumns[column];
                EXPECT_EQ(TextTokens(translated[column]), TextTokens(source[column]))
                    << kColumns[column];
            }
        }
    }
}

// The texts a translation leaves to English are English, never a bracketed key; only an unlock
// story left empty in every language stands as its key, which tells the map to show no card.
TEST_F(ActionTextContentTest, EveryLanguageShowsEveryActionTextWithoutAPlaceholder) {
    LocalisationTexts texts;
    for (Language language : kTranslations) {
        const std::string name = engine::Enum<Language>::Name(language);
        ASSERT_TRUE(loader->LoadLanguageAssetBundle(language)) << name;
        texts.SetUnifiedActionTexts(language);
        for (const auto& [id, source] : english) {
            SCOPED_TRACE(name + " " + id);
            auto key = engine::Enum<ID>::Parse(id);
            ASSERT_TRUE(key);
            const ActionTextData& shown = texts.GetActionText(*key);
            for (const std::string* text : {&shown.friendlyName, &shown.description, &shown.finale,
                                            &shown.success, &shown.group_story})
                EXPECT_EQ(text->find("(" + id), std::string::npos) << *text;
            const bool noCard = source[5].empty();
            EXPECT_EQ(shown.unlock.starts_with("(" + id), noCard) << shown.unlock;
        }
    }
}

}  // namespace
