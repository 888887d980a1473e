#include <functional>

#include "WeekFixture.h"
#include "game/DataController.h"
#include "narrative/New_EpilogueController.h"

namespace {

using Ending = New_EpilogueController::Ending;

struct DecisionCase {
    const char* name;
    std::function<void(DataController&, MemberData& player)> setUp;
    const char* scene;
    int weekAfter;
};

void PrintTo(const DecisionCase& c, std::ostream* os) { *os << c.name; }

class WeekEndDecisionTest : public WeekFixture,
                            public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(WeekEndDecisionTest, RoutesTheWeekEnd) {
    const DecisionCase& c = GetParam();
    controller->week = 2;
    c.setUp(*controller, *player);
    controller->NewWeekPreparation();
    EXPECT_EQ(Settle(), c.scene);
    EXPECT_EQ(controller->week, c.weekAfter);
}

const DecisionCase kCases[] = {
    {"NothingPendingStartsTheNextWeekThroughTheSummary", [](DataController&, MemberData&) {},
     "WeekEndResults", 3},
    {"HistoricSceneOfTheComingWeek",
     [](DataController& d, MemberData&) { d.historicalEventHappening = true; }, "HE_ReichstagFire",
     2},
    {"HistoricSceneComesBeforeTheChapterEndAndHeat",
     [](DataController& d, MemberData& p) {
         d.historicalEventHappening = true;
         d.finalTurn = 2;
         p.individualHeat = 90;
     },
     "HE_ReichstagFire", 2},
    {"HistoricScenesSwitchedOffAreSkipped",
     [](DataController& d, MemberData&) {
         d.historicalEventHappening = true;
         d.debugMode.disableHistoricalEvents = true;
     },
     "WeekEndResults", 3},
    {"FinalWeekEndsTheChapterBeforeHeat",
     [](DataController& d, MemberData& p) {
         d.week = 5;
         p.individualHeat = 90;
     },
     "EpilogueScene", 5},
    {"HeatAtTheThresholdRaisesNoEvent",
     [](DataController&, MemberData& p) { p.individualHeat = 50; }, "WeekEndResults", 3},
    {"HeatOnePointAboveRaisesTheHeatEvent",
     [](DataController&, MemberData& p) { p.individualHeat = 51; }, "HeatEventScreen", 2},
    {"GroupHeatAboveItsThreshold", [](DataController& d, MemberData&) { d.groupHeat = 101; },
     "HeatEventScreen", 2},
    {"HeatComesBeforePrison",
     [](DataController& d, MemberData& p) {
         d.groupHeat = 101;
         d.playerArrested = true;
         p.timesCharacterGotArrested = 3;
     },
     "HeatEventScreen", 2},
    {"ArrestedPlayerGoesToPrisonBeforeGameOver",
     [](DataController& d, MemberData& p) {
         d.playerArrested = true;
         p.timesCharacterGotArrested = 3;
     },
     "PlayerInPrisonScene", 2},
    {"ThirdArrestEndsTheGameBeforeMoraleIsLookedAt",
     [](DataController& d, MemberData& p) {
         p.timesCharacterGotArrested = 3;
         d.gameSystemData.morale = 0;
     },
     "EpilogueScene", 2},
    {"LowMorale", [](DataController& d, MemberData&) { d.gameSystemData.morale = 19; },
     "LowMoraleEventScreen", 2},
    {"LowMoraleAlreadyShownThisWeekGoesOn",
     [](DataController& d, MemberData&) {
         d.gameSystemData.morale = 19;
         d.hasHadLowMoraleEventsThisTurn = true;
     },
     "WeekEndResults", 3},
    {"WeekOneLoadsTheChapterSceneDirectly", [](DataController& d, MemberData&) { d.week = 0; },
     "Game_Ch01", 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, WeekEndDecisionTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeekFixture, GameOverAfterTheThirdArrestIsRecordedAsTheEnding) {
    player->timesCharacterGotArrested = 3;
    controller->NewWeekPreparation();
    EXPECT_EQ(Settle(), "EpilogueScene");
    EXPECT_EQ(controller->ending, Ending::GameOver_PlayerArrest);
}

// The interrupting scenes all come back to the router; neither one-shot interruption may send
// the week round again, even when its scene never marks itself as shown.
TEST_F(WeekFixture, ReenteringAfterAnInterruptionNeverReturnsToTheSameOneShotScene) {
    controller->week = 2;
    controller->historicalEventHappening = true;
    controller->gameSystemData.morale = 5;
    controller->NewWeekPreparation();
    EXPECT_EQ(Settle(), "HE_ReichstagFire");
    controller->NewWeekPreparation();
    EXPECT_EQ(Settle(), "LowMoraleEventScreen");
    controller->NewWeekPreparation();
    EXPECT_EQ(Settle(), "WeekEndResults");
    EXPECT_EQ(controller->week, 3);
}

TEST_F(WeekFixture, AHistoricSceneWithoutABuilderIsLoggedAndTheWeekGoesOn) {
    controller->allWeekData[1].historicInkEvent = "HE_Misspelt";
    controller->week = 1;
    controller->historicalEventHappening = true;
    controller->NewWeekPreparation();
    EXPECT_EQ(Settle(), "WeekEndResults");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "HE_Misspelt"));
    EXPECT_EQ(controller->week, 2);
}

TEST_F(WeekFixture, UndefinedChapterSelectorsAreRefusedWithoutASpinner) {
    auto undefined = static_cast<GameSystemData::Chapter>(4);
    EXPECT_EQ(VOVER_Scene::ChapterScreen(undefined), "UNDEFINED");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Called undefined Chapter Screen: 4"));
    EXPECT_FALSE(VOVER_Scene::Load(VOVER_Scene::ChapterScreen(undefined)));
    controller->debugMode.Demo = true;
    EXPECT_EQ(VOVER_Scene::Game(GameSystemData::Chapter::Chapter1), "Game_Ch01_ExpoDemo");
}

TEST_F(WeekFixture, NextWeekDecaysHeatAndReturnsEnergyOnlyForThoseNotInDanger) {
    controller->week = 2;
    controller->groupHeat = 25;
    player->individualHeat = 3;
    player->energy = 95;
    auto busy = controller->allMemberData[1];
    busy->individualHeat = 3;
    busy->energy = 50;
    busy->isDoingSomethingDangerous = true;
    controller->NewWeekPreparation();
    EXPECT_EQ(controller->groupHeat, 22);
    EXPECT_EQ(player->individualHeat, 2);
    EXPECT_EQ(player->energy, 100);
    EXPECT_EQ(busy->individualHeat, 3);
    EXPECT_EQ(busy->energy, 50);
    EXPECT_FALSE(busy->isDoingSomethingDangerous);
    controller->groupHeat = 35;
    controller->DoNewWeekCalculations();
    EXPECT_EQ(controller->groupHeat, 32);
}

TEST_F(WeekFixture, SupportLossAndDonationsRoundHalvesToEven) {
    controller->donationInPercentOfSupport = 10;
    controller->gameSystemData.SetSupporter(130);
    controller->CalculateRegularSupportLoss();
    EXPECT_EQ(controller->GetRoundedSupportLoss(), 6);
    EXPECT_EQ(controller->gameSystemData.Supporter(), 124);
    controller->CalculateRegularDonations();
    EXPECT_EQ(controller->GetLatestAmountOfDonations(), 12);
    EXPECT_EQ(DataController::GroupOwned(ItemData::ItemKey::MONEY), 12);
}

TEST_F(WeekFixture, AnEmptyGroupDissolvesAndOpensTheChapterEnd) {
    controller->week = 2;
    controller->allMemberData.clear();
    controller->NewWeekPreparation();
    EXPECT_EQ(Settle(), "EpilogueScene");
}

}  // namespace
