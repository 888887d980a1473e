/*
 * Plays the event debug menu in a running game, with clicks in one suite and direct calls in the
 * other. The clicked suite takes one chapter at a time through historic, week, member, player and
 * mission entries in a single run, so what one entry leaves behind carries into the next. Open
 * loads the menu, sets the chapter and picks a list, and Press relies on that list being up. The
 * other suite checks how the lists share one pool of buttons.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/VOVER_Scene.h"
#include "base/actions/ActionObject.h"
#include "devtools/DebugEventButton.h"
#include "devtools/DebugMenue.h"
#include "engine/ui/Slider.h"
#include "hq/HQ_HeadQuarterController.h"
#include "narrative/PlayerEventManager.h"
#include "results/MissionEventHandler.h"
#include "support/ChapterPlayRun.h"

namespace {

using Chapter = GameSystemData::Chapter;
using Choose = DebugMenueChoose;

// Ends in a slash because the rest of a click path is appended to it directly.
constexpr const char* kMenu = "DebugMenueCanvas/";

struct MenuCase {
    Chapter chapter;
};
// Found by argument-dependent lookup, so it has to stay in the namespace of MenuCase; failures
// then print the chapter's name instead of raw bytes.
void PrintTo(const MenuCase& c, std::ostream* os) { *os << engine::Enum<Chapter>::Name(c.chapter); }

class DebugMenuePlayTest : public ChapterPlay, public ::testing::WithParamInterface<MenuCase> {
protected:
    // Dereferences without a check, so call it after Open, which asserts that the instance exists.
    DebugMenue& Menu() { return *DebugMenue::instance.Get(); }

    // The menu opened afresh, the chapter chosen on its slider and a list picked by its button.
    void Open(const char* baseButton) {
        ASSERT_TRUE(VOVER_Scene::Load(VOVER_Scene::Menue_EventDebug));
        ASSERT_TRUE(ReachScene(VOVER_Scene::Menue_EventDebug));
        driver.Step(3);
        ASSERT_NE(DebugMenue::instance.Get(), nullptr);
        // The slider holds the enum's number, counted from zero: 2 is Chapter3. It is set before
        // the click because moving it alone leaves the DataController's chapter unchanged; picking
        // a list applies it.
        Menu().chapterSelection->SetValue(static_cast<float>(GetParam().chapter));
        ASSERT_TRUE(driver.Click(std::string(kMenu) + "BaseButtons/" + baseButton));
        driver.Step(2);
        ASSERT_EQ(DataController::instance->Chapter(), GetParam().chapter);
    }
    // Presses the list's button at that place.
    void Press(int index) {
        // Bounded by the shown buttons, not by the size of eventButtons, which keeps hidden
        // buttons from longer lists.
        ASSERT_LT(index, Menu().ShownButtons());
        DebugEventButton* button = Menu().eventButtons[static_cast<size_t>(index)].Get();
        ASSERT_NE(button, nullptr);
        const std::string path =
            std::string(kMenu) + "EventView/EventSelection/" + button->gameObject().Name();
        ASSERT_TRUE(driver.Click(path)) << path;
    }
    // The enum counts from zero and the scene names from one, so Chapter4 (3) gives "Game_Ch04".
    std::string ChapterScene() const {
        return "Game_Ch0" + std::to_string(static_cast<int>(GetParam().chapter) + 1);
    }
};

TEST_P(DebugMenuePlayTest, EachKindOfEntryStartsWhatItNames) {
    // The run starts in Chapter1 whatever the parameter, so for later chapters the menu itself has
    // to make the switch. The ASSERT_NO_FATAL_FAILURE wrappers matter, as a failed ASSERT in a
    // helper returns from that helper only.
    ASSERT_NO_FATAL_FAILURE(ChapterStart(Chapter::Chapter1));
    DataController& run = *DataController::instance;

    // A historic scene.
    ASSERT_NO_FATAL_FAILURE(Open("HistoricalButton"));
    ASSERT_GT(Menu().ShownButtons(), 0);
    // A copy, since the row is still read after the press has led away from the menu.
    const WeekData historic = Menu().weeks.front();
    ASSERT_NO_FATAL_FAILURE(Press(0));
    EXPECT_TRUE(ReachScene(historic.historicInkEvent, 600)) << Scene();
    // A historic row leaves the run one week before its turn: for turn 5, week is 4. The plain
    // week below ends on the turn itself.
    EXPECT_EQ(run.week, historic.turn - 1);

    // A week without one opens on its chapter scene.
    ASSERT_NO_FATAL_FAILURE(Open("WeekButton"));
    // Takes the first row without a historic scene and stops there, as plain is then no longer
    // negative. Row 0 is skipped, having no row before it; -1 means none was found.
    int plain = -1;
    for (size_t i = 1; i < Menu().weeks.size() && plain < 0; ++i)
        if (Menu().weeks[i].historicInkEvent.empty()) plain = static_cast<int>(i);
    ASSERT_GE(plain, 0);
    const int turn = Menu().weeks[static_cast<size_t>(plain)].turn;
    // Off for this entry only; it is switched back on below because the same run goes on to the
    // next entries.
    run.debugMode.disableHistoricalEvents = true;
    ASSERT_NO_FATAL_FAILURE(Press(plain));
    // The week before it closes with its summary, which leads into the chosen week.
    ASSERT_TRUE(ReachScene(VOVER_Scene::Week_End_Results, 600)) << Scene();
    driver.Step(5);
    ASSERT_TRUE(driver.Click("WeekEndResultsCanvas/Card/ContinueButton"));
    EXPECT_TRUE(ReachScene(ChapterScene(), 600)) << Scene();
    EXPECT_EQ(run.week, turn);
    run.debugMode.disableHistoricalEvents = false;

    // A member event, played in the headquarters with three members beside the player.
    ASSERT_NO_FATAL_FAILURE(Open("MemberButton"));
    ASSERT_GT(Menu().ShownButtons(), 1);
    // Entry 0 of the member list is NONE, so 1 is the first real event.
    const auto memberEvent = Menu().memberEvents[1];
    ASSERT_NO_FATAL_FAILURE(Press(1));
    EXPECT_GE(run.GroupSize(), 4);
    ASSERT_TRUE(ReachScene(ChapterScene(), 600)) << Scene();
    driver.Step(5);
    HQ_HeadQuarterController* headquarters = HQ_HeadQuarterController::Current();
    ASSERT_NE(headquarters, nullptr);
    EXPECT_EQ(headquarters->memberEvent.identifier, memberEvent);
    // The event's first character is the second entry of allMemberData.
    EXPECT_EQ(headquarters->memberEvent.characters.one, run.allMemberData[1]);

    // A player event.
    ASSERT_NO_FATAL_FAILURE(Open("PlayerButton"));
    ASSERT_GT(Menu().ShownButtons(), 1);
    const auto playerEvent = Menu().playerEvents[1];
    ASSERT_NO_FATAL_FAILURE(Press(1));
    // The choice is stored by the press itself, so it is checked before waiting for the scene.
    EXPECT_EQ(PlayerEventManager::instance->nextPlayerEvent, playerEvent);
    EXPECT_TRUE(ReachScene(VOVER_Scene::Player_DayToDay(GetParam().chapter), 600)) << Scene();

    // A leader or recreational mission, on top of the menu.
    ASSERT_NO_FATAL_FAILURE(Open("LeaderAndRecreationalButton"));
    ASSERT_GT(Menu().ShownButtons(), 0);
    const keys::ActionKey mission = Menu().leaderAndRecreationalEvents.front();
    ASSERT_NO_FATAL_FAILURE(Press(0));
    // The press makes an object named after the mission's key, which is the only handle the test
    // has on it.
    const std::string name = "Debug_Event_" + engine::Enum<keys::ActionKey>::Name(mission);
    ActionObject* action = nullptr;
    for (ActionObject* candidate : engine::FindObjectsOfType<ActionObject>(true))
        if (candidate->gameObject().Name() == name) action = candidate;
    ASSERT_NE(action, nullptr);
    EXPECT_FALSE(action->involvedMember.empty());
    ASSERT_NE(MissionEventHandler::instance.Get(), nullptr);
    EXPECT_FALSE(MissionEventHandler::instance->EventScene().empty());
    // Waits for the scene to be loaded, not for it to be the one reached, because it opens over
    // the menu. The name is read again on each try.
    EXPECT_TRUE(driver.RunUntil(
        [&] {
            return engine::SceneManager::GetSceneByName(MissionEventHandler::instance->EventScene())
                .IsLoaded();
        },
        600));
}

INSTANTIATE_TEST_SUITE_P(EveryChapter, DebugMenuePlayTest,
                         ::testing::Values(MenuCase{Chapter::Chapter1}, MenuCase{Chapter::Chapter2},
                                           MenuCase{Chapter::Chapter3},
                                           MenuCase{Chapter::Chapter4}),
                         [](const auto& info) {
                             // The test name suffix must be unique and made of letters, digits or
                             // underscores, which the enum names satisfy.
                             return engine::Enum<Chapter>::Name(info.param.chapter);
                         });

// Has no parameter, so its test runs once instead of once per chapter.
class DebugMenueListsTest : public ChapterPlay {};

TEST_F(DebugMenueListsTest, ListsReuseTheirButtonsAndCloneOnlyWhatIsMissing) {
    ASSERT_NO_FATAL_FAILURE(ChapterStart(Chapter::Chapter1));
    ASSERT_TRUE(VOVER_Scene::Load(VOVER_Scene::Menue_EventDebug));
    ASSERT_TRUE(ReachScene(VOVER_Scene::Menue_EventDebug));
    driver.Step(3);
    DebugMenue& menu = *DebugMenue::instance;
    // Only the chapter list shows the slider; a chapter chosen there prepares nothing yet.
    EXPECT_TRUE(menu.chapterSelection->gameObject().ActiveSelf());
    EXPECT_FALSE(menu.eventSelection->ActiveSelf());
    // Slider value 2 changes the menu's own currentChapter to Chapter3 while the run stays in
    // Chapter1, even after ChapterChoice. It goes back to 0 so that the lists below are built for
    // Chapter1.
    menu.chapterSelection->SetValue(2);
    EXPECT_EQ(menu.currentChapter, Chapter::Chapter3);
    EXPECT_EQ(DataController::instance->Chapter(), Chapter::Chapter1);
    menu.ChapterChoice();
    EXPECT_EQ(DataController::instance->Chapter(), Chapter::Chapter1);
    menu.chapterSelection->SetValue(0);

    menu.MemberEvents();
    EXPECT_FALSE(menu.chapterSelection->gameObject().ActiveSelf());
    const int members = menu.ShownButtons();
    ASSERT_GT(members, 1);
    EXPECT_EQ(menu.memberEvents.front(), MemberEventController::MemberEventKey::NONE);
    EXPECT_EQ(menu.eventButtons.front()->eventName, "NONE");
    EXPECT_EQ(menu.eventButtons[1]->gameObject().Name(), "Generated Button 1");
    // The pool size after the member list, the longer of the two lists compared here.
    const size_t made = menu.eventButtons.size();

    menu.HistoricalEvents();
    const int historic = menu.ShownButtons();
    ASSERT_GT(historic, 0);
    // The historic list has to be shorter for the next check to mean anything: a longer one would
    // need new clones, and the pool would grow.
    EXPECT_LT(historic, members);
    EXPECT_EQ(menu.eventButtons.size(), made);
    // The label drops the scene name's first three characters and shows blanks for "_".
    std::string label = menu.weeks.front().historicInkEvent.substr(3);
    // For example, "Ab_Some_Day" loses "Ab_" and is shown as "Some Day".
    for (char& c : label)
        if (c == '_') c = ' ';
    EXPECT_EQ(menu.eventButtons.front()->eventName, label);

    menu.WeekChoice();
    // Rows past the run's final turn must not be offered.
    for (const WeekData& row : menu.weeks) EXPECT_LE(row.turn, DataController::instance->finalTurn);
    // The same list again keeps everything as it is.
    const int weeks = menu.ShownButtons();
    menu.WeekChoice();
    EXPECT_EQ(menu.ShownButtons(), weeks);
}

}  // namespace
