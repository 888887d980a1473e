/*
 * Checks how statement rows get their text for a language, and what stands in when the language
 * has none. The tests add a language table beside the English one from SetUp, then call Spoken,
 * which refills the controller's rows, loads the language bundle and runs UpdateStatements. The
 * answers are read back from those same rows, in row order, and two of the tests also check how
 * the gaps are logged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/actions/StatementData.h"
#include "engine/core/Log.h"
#include "game/AssetBundleManager.h"
#include "game/DataController.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "support/TestWorld.h"

namespace {

using Language = Localisation::Language;

class StatementTextsTest : public ::testing::Test {
protected:
    TestWorld world;
    engine::LogCapture log;
    AssetBundleManager* loader = nullptr;
    DataController* controller = nullptr;

    void SetUp() override {
        world.PutDataTable("itemdata", kItemTable);
        world.PutLanguageTable("en", "Statement_Ch1_en",
                               "ID\tEnglish\n1\tLeave it to me.\n2\tWe have to carry on.\n"
                               "3\tThey are close.\n");
        loader = world.AddLoader();
        controller = world.AddController();
    }

    // Each row starts out as "stale", so an empty result shows that UpdateStatements cleared the
    // text, not that it skipped the row.
    std::vector<std::string> Spoken(Language language, std::vector<int> ids) {
        controller->allStatementData.clear();
        for (int id : ids) {
            StatementData row;
            row.sID = id;
            row.statement = "stale";
            controller->allStatementData.push_back(row);
        }
        EXPECT_TRUE(loader->LoadLanguageAssetBundle(language));
        // Loading may log messages of its own. Clearing here leaves only those of UpdateStatements
        // for the checks that follow.
        log.Clear();
        Localisation::texts().UpdateStatements(language);
        std::vector<std::string> texts;
        for (const StatementData& row : controller->allStatementData)
            texts.push_back(row.statement);
        return texts;
    }
};

TEST_F(StatementTextsTest, RowsALanguageLeavesOutOrEmptyAreSpokenInEnglishWithOneWarning) {
    // Row 2 holds only blanks and row 3 is absent. Both count as gaps, so the one warning names
    // "2, 3".
    world.PutLanguageTable("de", "Statement_Ch1_de", "ID\tGerman\n1\tÜberlass das mir.\n2\t  \n");
    EXPECT_EQ(
        Spoken(Language::German, {1, 2, 3}),
        (std::vector<std::string>{"Überlass das mir.", "We have to carry on.", "They are close."}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Loca\tStatements read in English for want of a German text: 2, 3"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Statements"));
}

TEST_F(StatementTextsTest, ALanguageWithoutTheTableSpeaksEnglish) {
    // The French bundle needs some table so that the load in Spoken succeeds while the statements
    // table is missing.
    world.PutLanguageTable("fr", "UI_fr", "ID\tFrench\nStart_NewGame\tNouvelle partie\n");
    EXPECT_EQ(Spoken(Language::French, {3, 1}),
              (std::vector<std::string>{"They are close.", "Leave it to me."}));
}

TEST_F(StatementTextsTest, AStatementWithoutAnyTextStaysEmptyInsteadOfShowingItsKey) {
    world.PutLanguageTable("ru", "Statement_Ch1_ru", "ID\tRussian\n1\tПредоставь это мне.\n");
    struct Case {
        Language language;
        const char* first;
    };
    for (const Case& c : {Case{Language::English, "Leave it to me."},
                          Case{Language::Russian, "Предоставь это мне."}}) {
        const std::string name = engine::Enum<Language>::Name(c.language);
        // Id 9 is in neither table, so its text becomes empty. English itself takes the same path
        // and is named twice in the message.
        EXPECT_EQ(Spoken(c.language, {1, 9}), (std::vector<std::string>{c.first, ""})) << name;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                                 "Loca\tStatements with no text in " + name + " nor in English: 9"))
            << name;
    }
}

}  // namespace
