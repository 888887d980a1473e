/*
 * Ends turns on the map and follows the scenes that load afterwards, to see in which week the
 * evening of the fire opens and where the choices made there lead. The helpers each play one
 * stretch and leave the game where the next one starts: EndTheTurn, then PlayTheFire if the
 * evening comes, then IntoTheNextWeek. They stop at the first failed step, which is why the tests
 * wrap them in ASSERT_NO_FATAL_FAILURE; without it a test would go on from the wrong scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/input/KeyCode.h"
#include "support/ChapterPlayFixture.h"
#include "support/ResultsPlayer.h"
#include "support/WeekEndScreensPlayer.h"

namespace {

using Mode = GameSystemData::GameMode;
using Status = MemberData::Status;

constexpr const char* kFire = "HE_ReichstagFire";

// Chapter 1 on the real content: the end of its third week brings nothing, the end of the fourth
// opens the evening of the Reichstag fire. Nothing is planned, so only the week's end
// decides what follows.
class HistoricWeekPlayTest : public ChapterPlayFixture {
protected:
    // Names of the scenes loaded since Begin, in order and with repeats, so a scene already left
    // again can still be found.
    std::vector<std::string> visited;

    DataController& Begin(Mode mode, int week) {
        DataController& run = StartRun();
        run.gameSystemData.gameMode = mode;
        run.week = week;
        // Subscribed before the map is entered, so that no load from there on is missed.
        engine::SceneManager::sceneLoaded.Subscribe(
            [this](engine::Scene scene, engine::LoadSceneMode) {
                visited.push_back(scene.Name());
            });
        EXPECT_TRUE(EnterMap());
        return run;
    }
    // Needs the map to be showing, and returns once the mission results have been played through.
    void EndTheTurn() {
        ASSERT_TRUE(driver.Click("ChapterCanvas/MapInterface/Calendar"));
        driver.Step(2);
        ASSERT_TRUE(driver.Click("ChapterCanvas/EndTurn/Card/Confirm"));
        ASSERT_TRUE(ReachScene("MapMissionResults", 120));
        driver.Step();
        ASSERT_TRUE(PlayResultsThrough(driver, 4000, nullptr, true));
    }
    void IntoTheNextWeek(DataController& run, int week) {
        ASSERT_TRUE(ReachScene("WeekEndResults", 120)) << Scene();
        driver.Step(2);
        driver.PressKey(engine::KeyCode::Return);
        ASSERT_TRUE(ReachScene("Game_Ch01", 120)) << Scene();
        EXPECT_EQ(run.week, week);
    }
    // Plays the fire's evening by the choices given, then its end button.
    void PlayTheFire(std::vector<size_t> picks) {
        ASSERT_TRUE(ReachScene(kFire, 120)) << Scene();
        // Counts the choices used so far. A story that asks for more than were given makes
        // picks.at throw; one that asks for fewer is caught by the comparison at the end. With {0,
        // 1} the count has to reach 2.
        size_t next = 0;
        ASSERT_TRUE(WeekEndScreensPlayer::PlayPrison(driver, kFire, [&](size_t offered) {
            EXPECT_LT(picks.at(next), offered);
            return picks.at(next++);
        }));
        EXPECT_EQ(next, picks.size()) << "the story ended before its last choice";
    }
    bool Visited(const std::string& scene) const {
        return std::find(visited.begin(), visited.end(), scene) != visited.end();
    }
};

// Adds the mode as a parameter in a class of its own, so the plain fixture stays usable for tests
// that need just one mode.
class HistoricWeekInEveryModeTest : public HistoricWeekPlayTest,
                                    public ::testing::WithParamInterface<Mode> {};

TEST_P(HistoricWeekInEveryModeTest, onlyTheWeekWhoseDateNamesTheSceneOpensIt) {
    // Starting in week 3, the first turn ends in week 4 without the fire. The second turn ends
    // week 4, passes through the fire and arrives in week 5.
    DataController& run = Begin(GetParam(), 3);
    ASSERT_NO_FATAL_FAILURE(EndTheTurn());
    ASSERT_NO_FATAL_FAILURE(IntoTheNextWeek(run, 4));
    EXPECT_FALSE(Visited(kFire)) << "a week without a historic date";

    ASSERT_TRUE(ToMap());
    ASSERT_NO_FATAL_FAILURE(EndTheTurn());
    // Warning Emil lets the player go home unseen.
    ASSERT_NO_FATAL_FAILURE(PlayTheFire({1}));
    ASSERT_NO_FATAL_FAILURE(IntoTheNextWeek(run, 5));
    EXPECT_TRUE(Visited(kFire));
    EXPECT_FALSE(run.historicalEventHappening);
    EXPECT_EQ(run.Player()->status, Status::active);
    EXPECT_TRUE(run.Player()->delinquencies.empty());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "No text"));
}

INSTANTIATE_TEST_SUITE_P(Modes, HistoricWeekInEveryModeTest,
                         ::testing::Values(Mode::History, Mode::Resistance, Mode::Story),
                         [](const auto& info) {
                             return std::string(engine::Enum<Mode>::Name(info.param));
                         });

TEST_F(HistoricWeekPlayTest, speakingUpAtTheFireLeadsThroughTheHeatScreenToAnArrest) {
    DataController& run = Begin(Mode::History, 4);
    MemberData& player = *run.Player();
    ASSERT_NO_FATAL_FAILURE(EndTheTurn());
    // Staying to watch, then saying aloud that nobody knows who lit the fire.
    ASSERT_NO_FATAL_FAILURE(PlayTheFire({0, 1}));
    // The size is asserted first, because the lines below read entry 0.
    ASSERT_EQ(player.delinquencies.size(), 1u);
    EXPECT_EQ(player.delinquencies[0].name, "Spreading rumours about the Reichstag fire");
    EXPECT_EQ(player.delinquencies[0].lifespan, 4);
    ASSERT_TRUE(ReachScene("HeatEventScreen", 120)) << Scene();
    // The arrest is read after this time on the heat screen and before Continue is pressed, so it
    // is the screen itself that brings it about.
    driver.AdvanceSeconds(5.2);
    EXPECT_EQ(player.status, Status::arrested);
    EXPECT_TRUE(run.playerArrested);
    ASSERT_TRUE(WeekEndScreensPlayer::PressContinue(driver, "HeatEventScreen", true));
    ASSERT_TRUE(ReachScene("PlayerInPrisonScene", 120)) << Scene();
    // The way to prison leaves the week's end early: the counter still stands at 4.
    EXPECT_EQ(run.week, 4);
}

}  // namespace
