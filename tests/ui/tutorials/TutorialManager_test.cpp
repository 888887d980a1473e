/*
 * Checks when the tutorial manager shows a tutorial, how it queues several, and what it keeps in a
 * save. A row's number n above zero becomes a countdown of n - 1; a call lowers it, a call that
 * finds 0 queues the tutorial, and -1 marks it as shown. Call returns true only when it queued
 * something, and the shown tutorial stays in the queue until its screen is really closed.
 * TutorialsEnded fires when the queue has run empty. Tests boot the manager with their own rows,
 * then alternate calls, frames and closes.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "base/GameIO.h"
#include "engine/core/Log.h"
#include "save/SaveGame.h"
#include "ui/IngameSettingsButton.h"

namespace {

struct CountdownCase {
    const char* name;
    // The raw text of the TriggerAtCall column, so that cells which are not numbers can be tried
    // as well.
    const char* cell;
    // The first call (1-based) that shows the tutorial; 0 for never.
    int shownAtCall;
};
// GoogleTest finds this through the parameter's namespace and prints the name in place of the raw
// bytes of the struct.
void PrintTo(const CountdownCase& c, std::ostream* os) { *os << c.name; }

class TutorialCountdownTest : public TutorialFixture,
                              public ::testing::WithParamInterface<CountdownCase> {};

class TutorialQueueTest : public TutorialFixture {};

}  // namespace

TEST_P(TutorialCountdownTest, aTutorialShowsAtTheCallItsRowNamesAndNeverAgain) {
    Boot(std::string("Citymap\t") + GetParam().cell + "\n");
    std::vector<int> shownAt;
    // The latest case shows at call 3, so five calls leave two more in which a repeat would be
    // noticed. Closing in each round keeps a tutorial still on show from being counted again.
    for (int call = 1; call <= 5; ++call) {
        TutorialManager::Call(Tutorial::Citymap);
        driver.Step();
        if (Shown() == "T:Citymap") shownAt.push_back(call);
        CloseShown();
    }
    if (GetParam().shownAtCall == 0)
        EXPECT_TRUE(shownAt.empty());
    else
        EXPECT_EQ(shownAt, std::vector<int>{GetParam().shownAtCall});
}

// "3" shows at the third call. "0" and a word both act like "1", and "-1" keeps the tutorial from
// ever showing.
INSTANTIATE_TEST_SUITE_P(TriggerAtCall, TutorialCountdownTest,
                         ::testing::Values(CountdownCase{"Third", "3", 3},
                                           CountdownCase{"First", "1", 1},
                                           CountdownCase{"Zero", "0", 1},
                                           CountdownCase{"Never", "-1", 0},
                                           CountdownCase{"NotANumber", "soon", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialQueueTest, twoDueTutorialsShowInTurnAndTheEndIsReportedOnce) {
    Boot("Citymap\t1\nMembers\t1\n");
    int ended = 0;
    TutorialManager::TutorialsEnded.Subscribe([&] { ++ended; });
    EXPECT_TRUE(TutorialManager::Call(Tutorial::Citymap));
    EXPECT_TRUE(TutorialManager::Call(Tutorial::Members));
    driver.Step();
    EXPECT_EQ(Shown(), "T:Citymap");
    // The tutorial on the screen counts too: Citymap is showing and Members waits.
    EXPECT_EQ(manager->TutorialsInQueueAmount(), 2);
    CloseShown();
    EXPECT_EQ(Shown(), "T:Members");
    // Closing the first must not report the end while another tutorial follows.
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(TutorialManager::Showing());
    CloseShown();
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(TutorialManager::Showing());
    EXPECT_FALSE(TutorialManager::NotShownYet(Tutorial::Members));
}

TEST_F(TutorialQueueTest, tutorialsSwitchedOffKeepTheirCountdownForWhenTheyAreBack) {
    Boot("Citymap\t2\n");
    manager->SetActive(false);
    // The fallback passed here is 1, so a result of 0 proves that switching off wrote the option.
    EXPECT_EQ(GameIO::GetInt("Option_Tutorial", 1), 0);
    EXPECT_FALSE(TutorialManager::Call(Tutorial::Citymap));
    EXPECT_FALSE(TutorialManager::Call(Tutorial::Citymap));
    // The row's 2 starts as a countdown of 1, and two calls while switched off have not lowered
    // it. Once switched on, the next call takes it to 0 and the one after shows the tutorial.
    EXPECT_EQ(Record(Tutorial::Citymap)->showCountdown, 1);
    manager->SetActive(true);
    EXPECT_FALSE(TutorialManager::Call(Tutorial::Citymap));
    EXPECT_TRUE(TutorialManager::Call(Tutorial::Citymap));
}

TEST_F(TutorialQueueTest, theConsequencesShowOnceLikeEveryOtherTutorial) {
    Boot("Disruption_Screen\t1\nConsequences\t1\n");
    ASSERT_TRUE(TutorialManager::Call(Tutorial::Disruption_Screen));
    EXPECT_TRUE(TutorialManager::Call(Tutorial::Consequences));
    EXPECT_EQ(manager->TutorialsInQueueAmount(), 2);
    CloseShown();
    CloseShown();
    EXPECT_FALSE(TutorialManager::Call(Tutorial::Disruption_Screen));
    EXPECT_FALSE(TutorialManager::Call(Tutorial::Consequences))
        << "a second disruption must not bring the consequences back";
    // States come in the order of the rows, so the last one belongs to the consequences, here
    // marked as shown.
    EXPECT_EQ(TutorialManager::GetTutorialStates().back(), -1) << "its row keeps it in the save";
}

TEST_F(TutorialQueueTest, theConsequencesHaveARecordEvenWhenTheTableForgetsThem) {
    Boot("Disruption_Screen\t1\n");
    // The table has no row for it, so this record was added by the manager itself, with its text
    // and ready for the first call.
    ASSERT_TRUE(Record(Tutorial::Consequences));
    EXPECT_EQ(Record(Tutorial::Consequences)->title, "T:Consequences");
    EXPECT_TRUE(TutorialManager::Call(Tutorial::Consequences));
}

TEST_F(TutorialQueueTest, withoutAScreenNothingIsQueuedSoNoCallerWaitsForEver) {
    // Created before Boot, so it also catches what is logged while the manager starts.
    engine::LogCapture log;
    Boot("Citymap\t1\n", false);
    // Callers take true to mean that a tutorial is coming and its end will be reported. With no
    // screen that end would not come, so the answer has to be false and the queue stay empty.
    EXPECT_FALSE(TutorialManager::Call(Tutorial::Citymap));
    EXPECT_EQ(manager->TutorialsInQueueAmount(), 0);
    EXPECT_FALSE(TutorialManager::Showing());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no tutorial screen"));
}

TEST_F(TutorialQueueTest, unknownIdsAndUnlistedCallsAreLoggedAndSkipped) {
    engine::LogCapture log;
    // "CityMap" differs from the known id only in case, and "7" is a number where a name is
    // wanted; both are refused. The blank line adds no record either.
    Boot("Citymap\t1\nCityMap\t1\n7\t1\n\nMembers\t1\n");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "tutorialData.tsvcontains unknown Tutorial ID: CityMap"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "tutorialData.tsvcontains unknown Tutorial ID: 7"));
    // Citymap, Members and the consequences' own record.
    EXPECT_EQ(manager->tutorials.size(), 3u);
    // LevelUp is a valid key but has no row here, so the call is logged and returns false.
    EXPECT_FALSE(TutorialManager::Call(Tutorial::LevelUp));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Called Tutorial(LevelUp) without Entry in used data table."));
}

TEST_F(TutorialQueueTest, aScreenAboveTheTutorialOnlyCoversItARealCloseEndsIt) {
    Boot("Citymap\t1\n");
    // The smallest screen UI_Management can handle: it does no more than remember whether it is
    // shown.
    struct Above : MenueBase_VOVER {
        bool shown = false;
        bool IsVisible() const override { return shown; }
        void SetVisible(bool show) override { shown = show; }
    };
    auto* above = engine::GameObject::Create("Above")->AddComponent<Above>();
    above->priorityGroup = 50;
    int ended = 0;
    TutorialManager::TutorialsEnded.Subscribe([&] { ++ended; });
    ASSERT_TRUE(TutorialManager::Call(Tutorial::Citymap));
    driver.Step();
    UI_Management::Open(above);
    EXPECT_FALSE(screen->IsVisible());
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(manager->TutorialsInQueueAmount(), 1);
    // The hidden tutorial screen must not be taken for a closed one, so the queue gets two frames
    // in which it could go wrong.
    driver.Step(2);
    EXPECT_EQ(ended, 0) << "still covered a frame later";
    UI_Management::Close(above);
    EXPECT_TRUE(screen->IsVisible());
    CloseShown();
    EXPECT_EQ(ended, 1);
}

TEST_F(TutorialQueueTest, closingAllScreensAtOnceEndsTheTutorialsToo) {
    Boot("Citymap\t1\nMembers\t1\n");
    int ended = 0;
    TutorialManager::TutorialsEnded.Subscribe([&] { ++ended; });
    ASSERT_TRUE(TutorialManager::Call(Tutorial::Citymap));
    driver.Step();
    UI_Management::CloseAllMenues();
    driver.Step(2);
    // Members was not called before, so Citymap was the one entry to clear. The end has to be
    // reported here as well, or whoever waits for it would be stuck.
    EXPECT_EQ(manager->TutorialsInQueueAmount(), 0);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(TutorialManager::Call(Tutorial::Members)) << "later tutorials still show";
    driver.Step();
    EXPECT_EQ(Shown(), "T:Members");
}

TEST_F(TutorialQueueTest, aShorterSaveRestoresOnlyItsFirstCountdowns) {
    Boot("Citymap\t3\nMembers\t2\nSupporters\t4\n");
    TutorialManager::SetTutorialStates({-1, 0});
    // The rows 3, 2 and 4 start as 2, 1 and 3, followed by 0 for the added consequences record.
    // The two saved values replace the first two, and the rest keep their starting values.
    EXPECT_EQ(TutorialManager::GetTutorialStates(), (std::vector<int>{-1, 0, 3, 0}));
    EXPECT_FALSE(TutorialManager::NotShownYet(Tutorial::Citymap));
    EXPECT_TRUE(TutorialManager::NotShownYet(Tutorial::Members));
    EXPECT_TRUE(TutorialManager::NotShownYet(Tutorial::Supporters));
}

TEST_F(TutorialQueueTest, theCountdownsTravelWithTheSaveRecord) {
    Boot("Citymap\t3\nMembers\t1\n");
    TutorialManager::Call(Tutorial::Citymap);
    TutorialManager::Call(Tutorial::Members);
    CloseShown();
    SaveGame save;
    save.Serialise();
    // Citymap went from 2 to 1 with its call, Members was shown and stands at -1, and the
    // consequences were not called.
    EXPECT_EQ(save.tutorialManagerState, (std::vector<int>{1, -1, 0}));
    // Puts the countdowns back to their starting values, so the values checked after Deserialise
    // can come only from the save.
    TutorialManager::Initialise();
    EXPECT_EQ(TutorialManager::GetTutorialStates(), (std::vector<int>{2, 0, 0}));
    save.Deserialise();
    EXPECT_EQ(TutorialManager::GetTutorialStates(), (std::vector<int>{1, -1, 0}));
    EXPECT_FALSE(TutorialManager::NotShownYet(Tutorial::Members));
}

TEST_F(TutorialQueueTest, tutorialNotShownMakesTheNextCallShowItAgain) {
    Boot("Citymap\t1\n");
    TutorialManager::Call(Tutorial::Citymap);
    CloseShown();
    manager->TutorialNotShown(Tutorial::Citymap);
    EXPECT_TRUE(TutorialManager::NotShownYet(Tutorial::Citymap));
    EXPECT_TRUE(TutorialManager::Call(Tutorial::Citymap));
}

TEST(TutorialTranslatorTest, textNumbersSkipTheDroppedTutorials) {
    using T = VOVER::Tutorial;
    // The numbers run on past dropped tutorials: Member_Injured is "18" and Mission_Screen "19",
    // although two unused keys are listed between them. NONE and the bare value 27 have to give
    // "unused" as well.
    const std::vector<std::pair<T, std::string>> cases = {
        {T::NONE, "unused"},       {T::Character_Creation, "01"}, {T::Disruption_Screen, "04"},
        {T::Member_Injured, "18"}, {T::Member_Energy, "unused"},  {T::Member_Exhausted, "unused"},
        {T::Mission_Screen, "19"}, {T::Consequences, "25"},       {static_cast<T>(27), "unused"}};
    for (const auto& [key, number] : cases)
        EXPECT_EQ(TutorialTranslator::GetTutorialKey(key), number) << static_cast<int>(key);
    // A key without a text number falls back to its own name followed by the marker for missing
    // text.
    EXPECT_EQ(TutorialTranslator::GetTutorialTitle(T::Member_Energy), "Member_EnergyLoca Missing");
}

TEST_F(TutorialQueueTest, theSettingsButtonStaysHiddenBetweenQueuedTutorials) {
    Boot("Citymap\t1\nMembers\t1\n");
    auto* gear = engine::GameObject::Create("Gear")->AddComponent<IngameSettingsButton>();
    // The first call raises its tutorial at once; no frame runs before the close below, which acts
    // only on a visible screen.
    TutorialManager::Call(Tutorial::Citymap);
    TutorialManager::Call(Tutorial::Members);
    EXPECT_TRUE(gear->temporaryHidden);
    CloseShown();
    ASSERT_EQ(Shown(), "T:Members");
    EXPECT_TRUE(gear->temporaryHidden) << "the next tutorial is already up";
    CloseShown();
    // Comes back only when the queue is empty, not in the moment between two tutorials.
    EXPECT_FALSE(gear->temporaryHidden);
}
