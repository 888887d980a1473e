/*
 * Ends one turn with a player event made certain and follows it through its own scene to the
 * mission results. It checks the manager's state before and after the day, and that the outcome is
 * kept on the run.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/VOVER_Scene.h"
#include "engine/core/Random.h"
#include "narrative/PlayerEventManager.h"
#include "support/ChapterPlayFixture.h"
#include "support/WeekEndScreensPlayer.h"

namespace {

using Key = PlayerEventController::PlayerEventKey;

constexpr const char* kCalendar = "ChapterCanvas/MapInterface/Calendar";
constexpr const char* kConfirm = "ChapterCanvas/EndTurn/Card/Confirm";

class PlayerDayToDayPlayTest : public ChapterPlayFixture {};

TEST_F(PlayerDayToDayPlayTest, endingTheTurnTellsAnEventfulDayAndThenTheWeeksResults) {
    // The seed and the player's traits set below together lead to the event expected later; with
    // other values a different one may be drawn.
    engine::Random::InitState(1933);
    DataController& run = StartRun();
    run.debugMode.disablePlayerEvents = false;
    MemberData& player = *run.Player();
    player.individualHeat = 0;
    player.jewish = false;
    player.politicalView = MemberData::PoliticalView::Anarchist;
    PlayerEventManager& manager = *PlayerEventManager::instance.Get();
    // At 100 percent the day cannot pass without an event.
    manager.playerEventPercentage = 100;
    ASSERT_TRUE(EnterMap());

    ASSERT_TRUE(driver.Click(kCalendar));
    ASSERT_TRUE(driver.Click(kConfirm));
    ASSERT_TRUE(ReachScene("PlayerDayToDay"));
    EXPECT_EQ(manager.nextPlayerEvent, Key::ANTICOMMUNIST_NEIGHBOR);
    EXPECT_EQ(manager.shownPlayerevents, 1);
    ASSERT_TRUE(WeekEndScreensPlayer::PlayPrison(driver, "PlayerDayToDay"));
    ASSERT_TRUE(ReachScene("MapMissionResults"));
    EXPECT_EQ(run.playerEventOutcomes, "NEIGHBOR_GREETED");
    // Once told, the event is cleared again.
    EXPECT_EQ(manager.nextPlayerEvent, Key::NONE);
    EXPECT_EQ(run.week, 1) << "the week resolves after the day, not before";
}

}  // namespace
