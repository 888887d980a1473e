#include <gtest/gtest.h>

#include "game/DataController.h"
#include "game/actions/WeeklySummaryNumbers.h"
#include "support/TestWorld.h"

namespace {

std::string DateTable(int weeks, int eventWeek) {
    std::string text = "ID\tDate\tHistoricInkEvent\n";
    for (int w = 1; w <= weeks; ++w)
        text += std::to_string(w) + "\t" + std::to_string(w) + " March 1933\t" +
                (w == eventWeek ? " HE_Test " : "") + "\n";
    return text;
}

class WeekTableTest : public ::testing::Test {
protected:
    TestWorld world;
    engine::LogCapture log;
    DataController* controller = nullptr;

    void SetUp() override {
        world.PutDataTable("datedata_ch1", DateTable(20, 20));
        world.AddLoader();
        controller = world.AddController();
        world.driver.Step(3);
        controller->LoadDateData(GameSystemData::Chapter::Chapter1);
    }
};

}  // namespace

TEST_F(WeekTableTest, RowsAreReadOnceEvenWhenTheTableIsReadAgain) {
    controller->LoadDateData(GameSystemData::Chapter::Chapter1);
    ASSERT_EQ(controller->allWeekData.size(), 20u);
    EXPECT_EQ(controller->allWeekData[19].turn, 20);
    EXPECT_EQ(controller->allWeekData[19].historicInkEvent, "HE_Test");
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Info, "Data\tAdded historic event HE_Test in week 20\n"));
}

TEST_F(WeekTableTest, AnIndexPastEitherEndIsClampedWithAWarning) {
    log.Clear();
    EXPECT_EQ(controller->GetCurrentWeekData(25).turn, 20);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Week 25 extends over Week Data Length."));
    EXPECT_EQ(controller->GetCurrentWeekData(-1).turn, 1);
    log.Clear();
    EXPECT_EQ(controller->GetCurrentWeekData(19).turn, 20);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(WeekTableTest, TheCurrentWeekIsRowWeekMinusOneAndTheComingWeekRowWeek) {
    controller->week = 19;
    EXPECT_EQ(controller->GetCurrentYear(), 1933);
    EXPECT_TRUE(controller->IsThereHistoricalEvent());
    controller->week = 18;
    EXPECT_FALSE(controller->IsThereHistoricalEvent());
}

TEST_F(WeekTableTest, TheLastWeekDoesNotReplayItsOwnHistoricScene) {
    controller->week = 20;
    EXPECT_FALSE(controller->IsThereHistoricalEvent());
}

TEST_F(WeekTableTest, AMissingTableLeavesNoRowsAndTheLookupsStillAnswer) {
    world.bundles->bundles[TestWorld::DataBundlePath()].erase("datedata_ch1");
    controller->LoadDateData(GameSystemData::Chapter::Chapter2);
    EXPECT_TRUE(controller->allWeekData.empty());
    EXPECT_EQ(controller->GetCurrentWeekData(3).turn, 0);
    EXPECT_FALSE(controller->IsThereHistoricalEvent());
}

TEST_F(WeekTableTest, TheSummaryShowsSignedTotalsAndResetsTheCounters) {
    controller->moraleChange_WeeklyDecline = -10;
    controller->moraleChange_Mission = 4;
    controller->moraleChange_Releases = 2;
    controller->supporterChange_Mission = 9;
    controller->supporterChange_InkEvent = 3;
    WeeklySummaryNumbers numbers = WeeklySummaryNumbers::TakeFrom(*controller);
    EXPECT_EQ(numbers.moraleTotal, -4);
    EXPECT_EQ(numbers.supporterTotal, 12);
    EXPECT_EQ(WeeklySummaryNumbers::Format(numbers.supporterTotal),
              (WeeklySummaryNumbers::Shown{"+12", false}));
    EXPECT_EQ(WeeklySummaryNumbers::Format(numbers.moraleWeeklyDecline),
              (WeeklySummaryNumbers::Shown{"-10", true}));
    EXPECT_EQ(WeeklySummaryNumbers::Format(0), (WeeklySummaryNumbers::Shown{"0", false}));
    EXPECT_EQ(controller->moraleChange_WeeklyDecline, 0);
    EXPECT_EQ(controller->supporterChange_Mission, 0);
    EXPECT_EQ(WeeklySummaryNumbers::TakeFrom(*controller).moraleTotal, 0);
}
