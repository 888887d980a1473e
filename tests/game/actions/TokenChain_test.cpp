#include <gtest/gtest.h>

#include <algorithm>

#include "ActionFixture.h"
#include "game/DataController.h"

namespace {

using Key = keys::ActionKey;

class TokenChainTest : public ::testing::Test, public ActionFixture {
protected:
    engine::LogCapture log;

    // Rows given as (key, type, required token, produced token, show without token).
    void LoadRows(const std::vector<std::map<std::string, std::string>>& rows) {
        world.PutDataTable("actiondata_ch1", TableText(rows));
        Start();
    }

    static std::map<std::string, std::string> Chain(const std::string& key,
                                                    const std::string& required,
                                                    const std::string& produced,
                                                    const std::string& show = "False",
                                                    const std::string& type = "PRINT_FLYER") {
        return Row({{"ActionName", key},
                    {"ActionType", type},
                    {"RequiredToken", required},
                    {"ProducedToken", produced},
                    {"ShowWithoutTokenOrSupport", show}});
    }

    std::vector<Key> Keys(const std::vector<ActionData::Ref>& rows) {
        std::vector<Key> keys;
        for (const auto& row : rows) keys.push_back(row->actionKey);
        return keys;
    }
};

}  // namespace

TEST_F(TokenChainTest, AContactMakesEveryActionItsTokensLeadToVisible) {
    LoadRows({Chain("CONTACT_SUPPORTER_TEMPELHOF_1", "NONE", "CONTACT_SUPPORTER_TEMPELHOF_1",
                    "False", "MAKE_CONTACT"),
              Chain("SPREAD_LEAFLETS_TEMPELHOF_1", "CONTACT_SUPPORTER_TEMPELHOF_1",
                    "SPREAD_LEAFLETS_TEMPELHOF_1"),
              Chain("OPEN_A_HIDEOUT_TEMPELHOF_1", "CONTACT_SUPPORTER_TEMPELHOF_1", "NONE", "True"),
              Chain("OBSERVE_SA_ACTIVITIES_TEMPELHOF_1", "SPREAD_LEAFLETS_TEMPELHOF_1", "NONE"),
              Chain("BUY_PAPER", "NONE", "NONE")});
    ActionData::Ref contact = controller->FindActionData(Key::CONTACT_SUPPORTER_TEMPELHOF_1);
    ASSERT_TRUE(contact);

    std::vector<ActionData::Ref> affected;
    ActionData::AllInChain_Data(Key::CONTACT_SUPPORTER_TEMPELHOF_1, affected);
    EXPECT_EQ(Keys(affected),
              (std::vector<Key>{Key::SPREAD_LEAFLETS_TEMPELHOF_1, Key::OPEN_A_HIDEOUT_TEMPELHOF_1,
                                Key::OBSERVE_SA_ACTIVITIES_TEMPELHOF_1}));

    EXPECT_FALSE(DataController::VisibleInChapter(Key::OBSERVE_SA_ACTIVITIES_TEMPELHOF_1));
    contact->Fullfill_Special();
    EXPECT_TRUE(DataController::VisibleInChapter(Key::SPREAD_LEAFLETS_TEMPELHOF_1));
    EXPECT_TRUE(DataController::VisibleInChapter(Key::OBSERVE_SA_ACTIVITIES_TEMPELHOF_1));
    EXPECT_FALSE(DataController::VisibleInChapter(Key::OPEN_A_HIDEOUT_TEMPELHOF_1))
        << "shown anyway, not listed";
    EXPECT_FALSE(DataController::VisibleInChapter(Key::BUY_PAPER));

    // Only contacts reveal anything.
    controller->chapterVisibleActions.clear();
    controller->FindActionData(Key::SPREAD_LEAFLETS_TEMPELHOF_1)->Fullfill_Special();
    EXPECT_TRUE(controller->chapterVisibleActions.empty());
}

TEST_F(TokenChainTest, TheWalkEndsOnCyclesAndOnRowsWithoutTokens) {
    LoadRows({Chain("JOIN_PROTEST", "BUY_PAINT", "BUY_PAPER"),
              Chain("BUY_PAPER", "BUY_PAPER", "BUY_PAINT"), Chain("BUY_PAINT", "", ""),
              Chain("GO_DANCING", "", "")});
    std::vector<ActionData::Ref> affected;
    ActionData::AllInChain_Data(Key::BUY_PAPER, affected);
    EXPECT_EQ(Keys(affected), (std::vector<Key>{Key::BUY_PAPER, Key::JOIN_PROTEST}));

    affected.clear();
    ActionData::AllInChain_Data(Key::NO_ACTION, affected);
    EXPECT_EQ(Keys(affected), (std::vector<Key>{Key::BUY_PAINT, Key::GO_DANCING}));

    affected.clear();
    ActionData::AllInChain_Data(Key::NONE, affected);
    EXPECT_TRUE(affected.empty());
}

TEST_F(TokenChainTest, RequiredTokensArePresentWhenAnyIsHeld) {
    LoadRows({Chain("JOIN_PROTEST", "BUY_PAINT", "NONE"), Chain("BUY_PAPER", "NONE", "NONE")});
    EXPECT_TRUE(controller->FindActionData(Key::BUY_PAPER)->RequiredTokenPresent());
    ActionData::Ref protest = controller->FindActionData(Key::JOIN_PROTEST);
    EXPECT_FALSE(protest->RequiredTokenPresent());
    controller->actionTokens.push_back(Key::BUY_PAINT);
    EXPECT_TRUE(protest->RequiredTokenPresent());
}

TEST_F(TokenChainTest, FulfillingWithoutPlayingAddsTokensOnceAndUsesUpTheRequiredOnes) {
    auto row = Row({{"ActionName", "FREE_PRISONER"},
                    {"RequiredToken", "BRIBE_PRISON_GUARD"},
                    {"ProducedToken", "FREE_PRISONER"},
                    {"UseUpRequiredToken", "True"},
                    {"ProducedResource", "MONEY"},
                    {"ProducedAmountMax", "7"},
                    {"MoraleInfluence", "5"},
                    {"OneShotEvent", "YES_NOT_FIRED"}});
    auto keep = Row({{"ActionName", "BUY_PAPER"},
                     {"RequiredToken", "BUY_PAINT"},
                     {"ProducedToken", "FREE_PRISONER"}});
    LoadRows({row, keep});
    controller->actionTokens = {Key::BUY_PAINT, Key::BRIBE_PRISON_GUARD, Key::FREE_PRISONER};
    const int moneyBefore = DataController::GroupOwned(ItemData::ItemKey::MONEY);
    const int moraleBefore = controller->gameSystemData.morale;

    ActionData::Ref prisoner = controller->FindActionData(Key::FREE_PRISONER);
    prisoner->Fullfill_Perk();
    EXPECT_EQ(controller->actionTokens, (std::vector<Key>{Key::BUY_PAINT, Key::FREE_PRISONER}));
    EXPECT_EQ(DataController::GroupOwned(ItemData::ItemKey::MONEY), moneyBefore + 7);
    EXPECT_EQ(controller->gameSystemData.morale, moraleBefore + 5);
    EXPECT_EQ(prisoner->oneShotEvent, keys::OneShotEvent::YES_FIRED);

    controller->FindActionData(Key::BUY_PAPER)->Fullfill_Perk();
    EXPECT_EQ(controller->actionTokens, (std::vector<Key>{Key::BUY_PAINT, Key::FREE_PRISONER}));
}

TEST_F(TokenChainTest, TheAvailabilityWindowStartsOnceAndSurvivesTheChapterReset) {
    LoadRows(
        {Row({{"ActionName", "JOIN_PROTEST"},
              {"AvailableForWeeks", "3"},
              {"OneShotEvent", "YES_NOT_FIRED"},
              {"ProducedToken", "JOIN_PROTEST"},
              {"SupportToUnlock", "12"}}),
         Row({{"ActionName", "BUY_PAPER"}, {"AvailableForWeeks", "2"}, {"Unlocked", "True"}})});
    EXPECT_EQ(controller->FindActionData(Key::BUY_PAPER)->weekToDisappear, 3)
        << "unlocked by the table at load";

    controller->week = 5;
    ActionData::Ref protest = controller->FindActionData(Key::JOIN_PROTEST);
    protest->SetUnlocked(true);
    EXPECT_EQ(protest->weekToDisappear, 8);
    controller->week = 7;
    protest->SetUnlocked(false);
    protest->SetUnlocked(true);
    EXPECT_EQ(protest->weekToDisappear, 8);

    protest->oneShotEvent = keys::OneShotEvent::YES_FIRED;
    protest->alreadyAppeared = true;
    protest->unlockedSeen = true;
    protest->supportToUnlockChapter = 99;
    protest->producedTokenChapter.clear();
    ActionData::ResetAll();
    EXPECT_FALSE(protest->unlocked);
    EXPECT_EQ(protest->weekToDisappear, 8);
    EXPECT_TRUE(protest->unlockedSeen);
    EXPECT_FALSE(protest->alreadyAppeared);
    EXPECT_EQ(protest->oneShotEvent, keys::OneShotEvent::YES_NOT_FIRED);
    EXPECT_EQ(protest->supportToUnlockChapter, 12);
    EXPECT_EQ(protest->producedTokenChapter, std::vector<Key>{Key::JOIN_PROTEST});
}

TEST_F(TokenChainTest, TheContactFigureIsFixedOnFirstRead) {
    LoadRows({Row({{"ActionName", "OPEN_A_WORKSHOP_IN_KREUZBERG"}}),
              Row({{"ActionName", "STEAL_SA_UNIFORM_KREUZBERG"}})});
    EXPECT_EQ(controller->FindActionData(Key::OPEN_A_WORKSHOP_IN_KREUZBERG)->Supporter(),
              MemberData::Gender::male);
    ActionData::Ref odd = controller->FindActionData(Key::STEAL_SA_UNIFORM_KREUZBERG);
    EXPECT_EQ(odd->Supporter(), MemberData::Gender::female);
    odd->SetSupporter(MemberData::Gender::male);
    EXPECT_EQ(odd->Supporter(), MemberData::Gender::male);
}

TEST_F(TokenChainTest, TheTextInUseTurnsWithTheWeek) {
    LoadRows({Row({{"UsedTextID", "BUY_PAPER;BUY_PAINT;PRINT_LEAFLETS"}}),
              Row({{"ActionName", "BUY_PAPER"}, {"UsedTextID", "BUY_PAPER;BUY_PAINT"}})});
    ActionData::Ref three = controller->FindActionData(Key::PRINT_FLYER);
    using Text = keys::ActionTextID;
    const std::pair<int, Text> weeks[] = {
        {3, Text::BUY_PAPER}, {1, Text::BUY_PAINT}, {8, Text::PRINT_LEAFLETS}};
    for (auto [week, text] : weeks) {
        controller->week = week;
        EXPECT_EQ(three->currentActionTextID(), text) << week;
    }
    controller->week = 7;
    EXPECT_EQ(controller->FindActionData(Key::BUY_PAPER)->currentActionTextID(), Text::BUY_PAINT);
}

TEST_F(TokenChainTest, ReadingTheTablesAgainLeavesOneRowPerLine) {
    world.PutDataTable("actiondata_ch2", TableText({Row({{"ActionName", "HE_TOM_FOX"}})}));
    LoadRows({Row({}), Row({{"ActionName", "BUY_PAPER"}})});
    controller->LoadData();
    ASSERT_EQ(controller->allActionData.size(), 3u);
    EXPECT_EQ(controller->allActionData[2]->actionKey, Key::HE_TOM_FOX);
    EXPECT_EQ(DataController::actionCategories.categories.size(), 3u);
    EXPECT_EQ(controller->FindActionData(Key::GO_DANCING), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Unknown ActionData requested: GO_DANCING"));
}
