/*
 * Opens the low morale screen on a run with a chosen morale and number of leader arrests, then
 * checks the text, the ending, the button and the scene that follows. Each row of the case table
 * drives one pass of the single test. The run's values are set before the scene loads, since the
 * screen judges them when it opens, and the button is pressed only after the results are read.
 */
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

#include "WeekEndFixture.h"
#include "base/VOVER_Scene.h"
#include "engine/ui/Text.h"
#include "game/EndWeekButtonController.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "narrative/GroupStory.h"
#include "results/LowMoraleEventResultDisplay.h"
#include "results/WeekEndTexts.h"
#include "support/WeekEndScreensPlayer.h"

namespace {

using Ending = New_EpilogueController::Ending;
using ButtonState = EndWeekButtonController::ButtonState;
using StoryID = GroupStory::StoryID;

struct MoraleCase {
    const char* name;
    int morale;
    int playerArrests;
    // NONE marks the row whose text is no group story; the test then takes the expected text from
    // WeekEndTexts.
    StoryID text;
    Ending ending;
    ButtonState button;
    const char* next;
};

void PrintTo(const MoraleCase& c, std::ostream* os) { *os << c.name; }

class LowMoraleTest : public WeekEndFixture, public ::testing::WithParamInterface<MoraleCase> {};

TEST_P(LowMoraleTest, theScreenWarnsOrEndsTheGameAtItsBoundsAndGoesOnFromThere) {
    const MoraleCase& c = GetParam();
    StartRun();
    run->gameSystemData.morale = c.morale;
    run->Player()->timesCharacterGotArrested = c.playerArrests;
    // Copied before the screen opens, so that the rows without a low morale ending can show the
    // group's story was left untouched.
    const std::string chronicle = run->groupStoryData->groupStoryText;
    // The week's end itself ends the game after the third arrest; the screen decides it too
    // when it is opened with such a run.
    ASSERT_TRUE(VOVER_Scene::Load(VOVER_Scene::Screen_LowMoraleEvent));
    ASSERT_TRUE(Reach("LowMoraleEventScreen"));
    driver.Step(2);
    auto* display = engine::FindObjectOfType<LowMoraleEventResultDisplay>();
    ASSERT_NE(display, nullptr);
    auto* button = engine::FindObjectOfType<EndWeekButtonController>();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(run->hasHadLowMoraleEventsThisTurn);
    EXPECT_EQ(display->currentMorale, c.morale);
    EXPECT_EQ(run->ending, c.ending);
    EXPECT_EQ(button->currentState, c.button);
    const std::string shown = display->lowMoraleEventResults->GetText();
    const std::string expected =
        c.text == StoryID::NONE
            ? WeekEndTexts::Get("LowMorale_LeaderGone")
            : Localisation::ReplaceMemberOne(Localisation::texts().GetGroupStory(c.text),
                                             run->Player().get());
    // Searching backwards from index 0 can only match at the very start, so this is a prefix
    // check: the screen may add text after the expected one, but nothing before it.
    EXPECT_EQ(shown.rfind(expected, 0), 0u) << shown;
    if (c.ending == Ending::GameOver_LowMorale)
        EXPECT_EQ(run->groupStoryData->groupStoryText,
                  Localisation::texts().GetGroupStory(StoryID::GameOver_LowMorale_ch1));
    else
        EXPECT_EQ(run->groupStoryData->groupStoryText, chronicle);

    ASSERT_TRUE(WeekEndScreensPlayer::PressContinue(driver, "LowMoraleEventScreen"));
    ASSERT_TRUE(Reach(c.next)) << Scene();
    // StartRun puts the run in week 2, so going on must add exactly one week.
    if (c.button == ButtonState::NewWeek) {
        EXPECT_EQ(run->week, 3);
    } else {
        // The week is not compared when the game ends; the log line shows that the button took its
        // end game branch.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "END GAME BUTTON PRESSED"));
    }
}

// The run's floor is 0 and the screen's threshold 20.
const MoraleCase kMoraleCases[] = {
    {"OneAboveTheFloorOnlyWarns", 1, 0, StoryID::LowMorale_Warning, Ending::Continue,
     ButtonState::NewWeek, "WeekEndResults"},
    {"AtTheFloorTheGroupGivesUp", 0, 0, StoryID::LowMorale_End, Ending::GameOver_LowMorale,
     ButtonState::EndGame, "EpilogueScene"},
    {"FarBelowTheFloorTheGroupGivesUp", INT_MIN, 2, StoryID::LowMorale_End,
     Ending::GameOver_LowMorale, ButtonState::EndGame, "EpilogueScene"},
    {"ALeaderArrestedThreeTimesEndsTheGroup", 10, 3, StoryID::NONE, Ending::GameOver_PlayerArrest,
     ButtonState::EndGame, "EpilogueScene"},
};

INSTANTIATE_TEST_SUITE_P(Cases, LowMoraleTest, ::testing::ValuesIn(kMoraleCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
