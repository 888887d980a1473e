/*
 * Plays a first week through the real scenes and checks which week-end screens follow and where
 * they lead. Each test puts the run at risk through heat, morale or earlier arrests, ends the turn
 * with EndTheTurn, and passes the screens in the order the game opens them. A run that survives
 * goes through IntoTheNextWeek back to the map; a lost one must reach the epilogue. The risk has
 * to be set before the turn ends, since the week's end reads it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioCapture.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "narrative/GroupStory.h"
#include "support/ChapterPlayFixture.h"
#include "support/ResultsPlayer.h"
#include "support/WeekEndScreensPlayer.h"

namespace {

using Ending = New_EpilogueController::Ending;
using Status = MemberData::Status;

// A first week played to its end through the real scenes with something at stake at the
// week's end: a member the police know too well, a group close to giving up, or its leader
// taken. Nothing is planned, so only the week's end decides what follows.
class WeekEndPlayTest : public ChapterPlayFixture {
protected:
    engine::AudioCapture sounds;

    DataController& Begin() {
        DataController& run = StartRun();
        EXPECT_TRUE(EnterMap());
        return run;
    }
    // Ends the turn by way of the calendar and its confirmation, then plays the mission results to
    // their end. A failed ASSERT here only leaves this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well; the same holds for IntoTheNextWeek.
    void EndTheTurn() {
        ASSERT_TRUE(driver.Click("ChapterCanvas/MapInterface/Calendar"));
        driver.Step(2);
        ASSERT_TRUE(driver.Click("ChapterCanvas/EndTurn/Card/Confirm"));
        ASSERT_TRUE(ReachScene("MapMissionResults", 120));
        driver.Step();
        ASSERT_TRUE(PlayResultsThrough(driver, 4000, nullptr, true));
    }
    // The heat and low morale screens share this layout below a root named after the scene, so the
    // scene's name is enough to find the text.
    std::string CardText(const std::string& scene) {
        return TextAt(scene + "/Card/Results/Viewport/Content/Body");
    }
    // The week is the number expected once the map is back. It waits for the chapter 1 map, so it
    // fits only runs of that chapter.
    void IntoTheNextWeek(DataController& run, int week) {
        ASSERT_TRUE(ReachScene("WeekEndResults", 120)) << Scene();
        driver.Step(2);
        driver.PressKey(engine::KeyCode::Return);
        ASSERT_TRUE(ReachScene("Game_Ch01", 120)) << Scene();
        EXPECT_EQ(run.week, week);
        // Looks at the whole log, so a text missing on an earlier screen of the same test fails
        // here too.
        EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "No text"));
    }
    bool Heard(const std::string& clip) const {
        for (const engine::AudioRecord& record : sounds.Records())
            if (record.clip == clip) return true;
        return false;
    }
    // Builds the arrest text with the person's details filled in, as the screen should show it.
    static std::string ArrestLine(const MemberData& person) {
        return Localisation::ReplaceMemberOne(
            Localisation::texts().ShortUItext(VOVER::ShortUItext::Arrest_CharacterArrest), &person);
    }
};

TEST_F(WeekEndPlayTest, aMemberThePoliceKnowTooWellIsTakenAndTheNextWeekGoesOn) {
    DataController& run = Begin();
    // Not the player, so the arrest leads on to the week's results and not to the prison scene.
    MemberData& exposed = *run.allMemberData[1];
    exposed.individualHeat = 200;
    ASSERT_NO_FATAL_FAILURE(EndTheTurn());
    ASSERT_TRUE(ReachScene("HeatEventScreen", 120)) << Scene();
    // The knocking, the arrest and its text are checked after this time has passed on the screen.
    driver.AdvanceSeconds(5.2);
    EXPECT_TRUE(Heard("sfx_door_knocking"));
    EXPECT_TRUE(Heard("sfx_arrested"));
    EXPECT_EQ(exposed.status, Status::arrested);
    EXPECT_NE(CardText("HeatEventScreen").find(ArrestLine(exposed)), std::string::npos)
        << CardText("HeatEventScreen");
    ASSERT_TRUE(WeekEndScreensPlayer::PressContinue(driver, "HeatEventScreen", true));
    ASSERT_NO_FATAL_FAILURE(IntoTheNextWeek(run, 2));
    // Checked again because the change of week must not free the member.
    EXPECT_EQ(exposed.status, Status::arrested);
}

TEST_F(WeekEndPlayTest, aDisheartenedGroupIsWarnedAndTheNextWeekGoesOn) {
    DataController& run = Begin();
    // Between the floor of 0 and the screen's threshold of 20: low enough to open the screen, too
    // high to end the game.
    run.gameSystemData.morale = 12;
    ASSERT_NO_FATAL_FAILURE(EndTheTurn());
    ASSERT_TRUE(ReachScene("LowMoraleEventScreen", 120)) << Scene();
    driver.Step(2);
    const std::string warning = Localisation::ReplaceMemberOne(
        Localisation::texts().GetGroupStory(GroupStory::StoryID::LowMorale_Warning),
        run.Player().get());
    EXPECT_TRUE(Heard("sfx_moraleDown"));
    // The warning must open the card's text; more may follow it.
    EXPECT_EQ(CardText("LowMoraleEventScreen").rfind(warning, 0), 0u)
        << CardText("LowMoraleEventScreen");
    ASSERT_TRUE(WeekEndScreensPlayer::PressContinue(driver, "LowMoraleEventScreen", true));
    ASSERT_NO_FATAL_FAILURE(IntoTheNextWeek(run, 2));
    EXPECT_EQ(run.ending, Ending::Continue);
}

TEST_F(WeekEndPlayTest, aGroupWithoutAnyHeartLeftGivesUp) {
    DataController& run = Begin();
    run.gameSystemData.morale = -40;
    ASSERT_NO_FATAL_FAILURE(EndTheTurn());
    ASSERT_TRUE(ReachScene("LowMoraleEventScreen", 120)) << Scene();
    ASSERT_TRUE(WeekEndScreensPlayer::PressContinue(driver, "LowMoraleEventScreen", true));
    // No results screen or map comes in between: the button leads straight to the epilogue.
    ASSERT_TRUE(ReachScene("EpilogueScene", 120)) << Scene();
    EXPECT_EQ(run.ending, Ending::GameOver_LowMorale);
}

TEST_F(WeekEndPlayTest, aLeaderWhoKeepsSilentComesBackInjuredWeeksLater) {
    DataController& run = Begin();
    MemberData& player = *run.Player();
    player.individualHeat = 200;
    ASSERT_NO_FATAL_FAILURE(EndTheTurn());
    ASSERT_TRUE(ReachScene("HeatEventScreen", 120)) << Scene();
    ASSERT_TRUE(WeekEndScreensPlayer::PressContinue(driver, "HeatEventScreen", true));
    ASSERT_TRUE(ReachScene("PlayerInPrisonScene", 120)) << Scene();
    EXPECT_TRUE(run.playerArrested);
    // The first choice keeps silent.
    ASSERT_TRUE(WeekEndScreensPlayer::PlayPrison(driver, "PlayerInPrisonScene"));
    // Week 1, two weeks in custody and one for the week's end make 4.
    ASSERT_NO_FATAL_FAILURE(IntoTheNextWeek(run, 4));
    EXPECT_EQ(player.status, Status::active);
    // The injury is still at its full two weeks when the player returns, although the custody
    // itself took time.
    EXPECT_EQ(player.injuredWeeks, 2);
    EXPECT_EQ(player.timesCharacterGotArrested, 1);
    EXPECT_FALSE(run.playerArrested);
}

TEST_F(WeekEndPlayTest, aLeaderTakenForTheThirdTimeIsSentToTheCampAndTheRunEnds) {
    DataController& run = Begin();
    MemberData& player = *run.Player();
    // The arrest that follows brings the count to the limit of 3.
    player.timesCharacterGotArrested = 2;
    player.individualHeat = 200;
    ASSERT_NO_FATAL_FAILURE(EndTheTurn());
    ASSERT_TRUE(ReachScene("HeatEventScreen", 120)) << Scene();
    ASSERT_TRUE(WeekEndScreensPlayer::PressContinue(driver, "HeatEventScreen", true));
    ASSERT_TRUE(ReachScene("PlayerInPrisonScene", 120)) << Scene();
    // Silence, then enduring what comes: the camp.
    ASSERT_TRUE(WeekEndScreensPlayer::PlayPrison(driver, "PlayerInPrisonScene"));
    ASSERT_TRUE(ReachScene("EpilogueScene", 120)) << Scene();
    EXPECT_EQ(run.ending, Ending::GameOver_PlayerArrest);
    EXPECT_EQ(player.timesCharacterGotArrested, 3);
    // The third arrest alone would give the same ending, so this line is what shows that the
    // script's camp consequence was reached.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "GameOver via CONCENTRATION_CAMP"));
}

}  // namespace
