/*
 * Plays a planning week in the chapter scene and ends it through the calendar. Every test starts a
 * run, enters the chapter and goes to the map, then acts by click, key, pointer or a direct call
 * on a component. The calendar opens the end-turn question; confirming it freezes the markers and
 * leads to the results scene, while cancelling returns to the map. The helpers reach the dialog
 * and the action screen through the static UI_CityMap instance, so they can be used once the
 * chapter scene is loaded.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "KeyboardPlayer.h"
#include "TurnPlayFixture.h"
#include "citymap/MarkerServices.h"
#include "citymap/UI_CityMap.h"
#include "engine/io/TextTools.h"
#include "engine/ui/Button.h"
#include "hq/CM_Calendar.h"
#include "hq/CM_EndTurn.h"
#include "hq/CM_MoraleBar.h"
#include "hq/CM_NewsPaper.h"
#include "hq/CM_SupporterBar.h"
#include "hq/RemainingTimeDisplay.h"
#include "interface/Tooltip.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/LocalisationUI.h"
#include "planning/CM_ActionScreen.h"

namespace {

using Key = keys::ActionKey;
using MemberRef = std::shared_ptr<MemberData>;

// These are paths through the scene's object tree, used both for clicks and for reading texts.
// Renaming an object in the scene breaks them at run time, not at compile time.
constexpr const char* kCalendar = "ChapterCanvas/MapInterface/Calendar";
constexpr const char* kConfirm = "ChapterCanvas/EndTurn/Card/Confirm";
constexpr const char* kCancel = "ChapterCanvas/EndTurn/Card/Cancel";
constexpr const char* kAssign = "ChapterCanvas/ActionScreen/Holder/Card/Assign";

class EndTurnPlayTest : public TurnPlayFixture {
protected:
    // The result of the cast is dereferenced at once, so the chapter scene has to be loaded and
    // its EndTurn reference has to hold this type.
    static CM_EndTurn& Dialog() {
        return *dynamic_cast<CM_EndTurn*>(UI_CityMap::instance->EndTurn.Get());
    }
    static CM_ActionScreen& Screen() {
        return *dynamic_cast<CM_ActionScreen*>(UI_CityMap::instance->ActionScreen.Get());
    }
    // Counts the hand-overs of a turn by a phrase in the log. Each entry that contains it adds
    // one, as the comparison converts to 0 or 1, so rewording that log message would bring the
    // count to 0.
    size_t HandOvers() const {
        size_t count = 0;
        for (const auto& entry : log.Entries())
            count += entry.text.find("No day-to-day event") != std::string::npos;
        return count;
    }
    CM_Calendar& Calendar() const { return *driver.FindComponent<CM_Calendar>(kCalendar); }
    // WRITE_FLYER planned with the first two members and its screen closed.
    ActionObject* PlanFlyer(DataController& run) {
        std::vector<MemberRef> group = run.ActiveMember();
        Open(Key::WRITE_FLYER);
        // Null tells the caller that the screen did not open or that the group is too small for
        // two slots; the test asserts on it before going on.
        if (!Screen().IsVisible() || group.size() < 2) return nullptr;
        Screen().PlaceInSlot(0, group[0]);
        Screen().PlaceInSlot(1, group[1]);
        // The click on Assign turns the plan into a confirmed one. A plan that is merely set up
        // would be dropped as soon as the end-turn question comes.
        driver.Click(kAssign);
        return ActionOf(Key::WRITE_FLYER);
    }
};

TEST_F(EndTurnPlayTest, aWeekOpensWithThePastWeeksSpectacularPaperAndEndsThroughTheCalendar) {
    DataController& run = StartRun();
    // The action has to be set before the chapter is entered, because the paper is already filled
    // when the test first reads it.
    run.spectacularAction = Key::FLYER_BOMB_BERLIN_DOME;
    ASSERT_TRUE(EnterChapter());
    auto* paper = driver.FindComponent<CM_NewsPaper>("ChapterCanvas/NewsPaper");
    ASSERT_NE(paper, nullptr);
    EXPECT_TRUE(CityMapController::instance->newsPaperVisible);
    const NewsData lead = *Localisation::texts().ActionHeadline(Key::FLYER_BOMB_BERLIN_DOME);
    // Weeks count from 1 and the week data from 0, so week 1 reads entry 0.
    const WeekData& week = run.GetCurrentWeekData(run.week - 1);
    ASSERT_FALSE(week.news.empty());
    const std::string page = "ChapterCanvas/NewsPaper/Page/";
    // The paper sets its headlines in capitals, so the expected text goes through the same
    // conversion with the code of the language shown.
    EXPECT_EQ(TextAt(page + "Lead/Headline"), engine::TextTools::ToUpper(lead.newsHeadline, "en"));
    EXPECT_EQ(TextAt(page + "ColumnLeft/Headline"),
              engine::TextTools::ToUpper(week.news[0].newsHeadline, "en"))
        << "the week's own news move down one place";
    EXPECT_EQ(TextAt(page + "Date"), run.GetCurrentDate());
    driver.AdvanceSeconds(0.1);
    const std::string objective = TextAt("ChapterCanvas/NewsPaper/Objective/Goals");
    EXPECT_NE(objective.find("1. Chapter Goal: "), std::string::npos);
    // A milestone of 0 would turn the search below into one for "Gain 0 supporters", which says
    // nothing about the map's goals.
    EXPECT_GT(run.nextSupportMilestone, 0);
    EXPECT_NE(objective.find("Gain " + std::to_string(run.nextSupportMilestone) + " supporters"),
              std::string::npos)
        << "the goal names the map's next milestone before the map is entered: " << objective;

    ASSERT_TRUE(ToMap());
    EXPECT_FALSE(CityMapController::instance->newsPaperVisible);
    driver.AdvanceSeconds(0.1);
    // A set sorts the values and drops duplicates, so two markers with the same milestone count
    // once and the result can be compared directly with the run's own set. Markers with a value of
    // 0 are left out.
    std::set<int> milestones;
    for (const auto& [key, marker] : CityMapController::instance->actionmarkerInScene())
        if (marker && marker->actionData->supportToUnlockChapter > 0)
            milestones.insert(marker->actionData->supportToUnlockChapter);
    ASSERT_FALSE(milestones.empty());
    EXPECT_EQ(run.supportUnlockValues, milestones) << "the bar gathered the map's milestones";
    EXPECT_EQ(TextAt("ChapterCanvas/MapInterface/SupporterBar/Number"),
              std::to_string(RunState::Support()));
    EXPECT_EQ(TextAt("ChapterCanvas/MapInterface/MoraleBar/Number"),
              std::to_string(run.GetMoraleValue()));

    ASSERT_TRUE(driver.Click(kCalendar));
    ASSERT_TRUE(driver.Click(kConfirm));
    ASSERT_TRUE(ReachScene("MapMissionResults"));
}

// The question is first opened and abandoned by keyboard, then opened again and confirmed. The
// same dialog object serves both times, so whatever the first closing leaves behind would show in
// the second round.
TEST_F(EndTurnPlayTest, theCalendarAsksByKeyboardEscapeBacksOutAndOneConfirmReachesTheResults) {
    DataController& run = StartRun();
    ASSERT_TRUE(EnterChapter());
    ASSERT_TRUE(ToMap());
    const WeekData& week = run.GetCurrentWeekData(run.week - 1);
    EXPECT_EQ(TextAt(std::string(kCalendar) + "/Day"), std::to_string(week.date.day));
    EXPECT_EQ(TextAt(std::string(kCalendar) + "/Month"), Localisation::ui().Month(week.date.month));
    EXPECT_EQ(TextAt(std::string(kCalendar) + "/Year"), std::to_string(week.date.year));
    // The current week counts as one that is left, hence the added 1.
    EXPECT_EQ(TextAt("ChapterCanvas/MapInterface/WeeksLeft/Count"),
              std::to_string(run.finalTurn - run.week + 1));

    KeyboardPlayer keys(driver);
    ASSERT_TRUE(keys.Use(kCalendar)) << "Tab reaches the calendar";
    CM_EndTurn& dialog = Dialog();
    ASSERT_TRUE(dialog.IsVisible()) << "Return opens the question";
    EXPECT_TRUE(CityMapController::instance->menuVisible);
    EXPECT_EQ(TextAt(kConfirm), Localisation::ui().BaseText(LocalisationUI::Base::Yes));
    keys.Key(engine::KeyCode::Escape);
    EXPECT_FALSE(dialog.IsVisible()) << "Escape backs out";
    // Backing out has to leave no trace: the turn is not ended, the markers can still be used and
    // the scene stays.
    EXPECT_FALSE(dialog.turnEnded);
    EXPECT_FALSE(CityMapController::instance->MarkersFrozen());
    EXPECT_EQ(Scene(), "Game_Ch01");

    ASSERT_TRUE(driver.Click(kCalendar));
    ASSERT_TRUE(dialog.IsVisible());
    EXPECT_TRUE(dialog.confirmButton->Interactable()) << "a reopened dialog answers again";
    // Called directly instead of by a click, so that the flag, the buttons and the log can be
    // examined before the driver runs the game any further.
    dialog.EndTurn();
    EXPECT_TRUE(dialog.turnEnded);
    EXPECT_TRUE(CityMapController::instance->MarkersFrozen());
    EXPECT_FALSE(dialog.confirmButton->Interactable());
    EXPECT_FALSE(dialog.cancelButton->Interactable());
    // The log keeps its entries, so this count is the reference for the repeated calls below.
    const size_t loads = HandOvers();
    EXPECT_EQ(loads, 1u);
    // Once the turn has ended, neither another confirm nor a close may have an effect: the
    // hand-over stays at one and turnEnded stays set.
    dialog.EndTurn();
    dialog.CloseThis();
    EXPECT_EQ(HandOvers(), loads) << "a second confirm hands nothing over again";
    EXPECT_TRUE(dialog.turnEnded);
    EXPECT_FALSE(CM_EndTurn::CloseOnBack()) << "the back key leaves an ended turn alone";
    ASSERT_TRUE(ReachScene("MapMissionResults"));
}

TEST_F(EndTurnPlayTest, askingToEndTheWeekOverAReopenedPlanKeepsThePlanAsConfirmed) {
    DataController& run = StartRun();
    ASSERT_TRUE(EnterChapter());
    ASSERT_TRUE(ToMap());
    ActionObject* flyer = PlanFlyer(run);
    ASSERT_NE(flyer, nullptr);
    // The number is stored before the screen is opened again, because emptying the slots may touch
    // the list it comes from. It goes from 2 through an emptied screen back to 2.
    const size_t members = flyer->involvedMember.size();
    ASSERT_EQ(members, 2u);

    Open(Key::WRITE_FLYER);
    ASSERT_TRUE(Screen().IsVisible());
    // This edit is not confirmed, so it is the part that has to be discarded when the question
    // closes the screen.
    Screen().RemoveAllCurrentMember();
    Calendar().OpenMenu();
    EXPECT_FALSE(Screen().IsVisible());
    EXPECT_TRUE(Dialog().IsVisible());
    // The pointers are compared, so a new plan with equal contents would fail. The marker has to
    // refer to the same object too.
    ASSERT_EQ(ActionOf(Key::WRITE_FLYER), flyer) << "the confirmed plan survives the question";
    EXPECT_EQ(flyer->involvedMember.size(), members) << "with the members it was confirmed with";
    EXPECT_EQ(CityMapController::instance->FindActionMarker(Key::WRITE_FLYER)
                  ->connectedActionObject.Get(),
              flyer);

    // The question is cancelled so that the second part starts from a closed dialog and a map that
    // can be used again.
    ASSERT_TRUE(driver.Click(kCancel));
    EXPECT_FALSE(Dialog().IsVisible());
    // A plan only being set up when the question comes is not kept.
    Open(Key::BUY_PAPER);
    ASSERT_TRUE(Screen().IsVisible());
    ASSERT_NE(ActionOf(Key::BUY_PAPER), nullptr);
    Calendar().OpenMenu();
    // The steps give a removal that takes effect with the frame time to complete before the plan
    // is looked up.
    driver.Step(2);
    EXPECT_EQ(ActionOf(Key::BUY_PAPER), nullptr);
    EXPECT_EQ(ActionOf(Key::WRITE_FLYER), flyer);

    ASSERT_TRUE(driver.Click(kConfirm));
    ASSERT_TRUE(ReachScene("MapMissionResults"));
}

TEST_F(EndTurnPlayTest, theWeeksLeftCountTheCurrentWeekAndThePointerOnTheCalendarStillsTheMarkers) {
    DataController& run = StartRun();
    ASSERT_TRUE(EnterChapter());
    ASSERT_TRUE(ToMap());
    struct Case {
        int week, finalTurn;
        const char* shown;
    };
    // The rows take both ends and a middle: 20 - 1 + 1 = 20 in the first week, 20 - 20 + 1 = 1 in
    // the last, which is not 0, and 12 - 7 + 1 = 6 between them.
    for (const Case& c : {Case{1, 20, "20"}, Case{20, 20, "1"}, Case{7, 12, "6"}}) {
        run.week = c.week;
        run.finalTurn = c.finalTurn;
        // Writing the run's fields does not redraw anything by itself, so the map is told to
        // refresh before its text is read.
        CityMapController::Update_ActionMarker();
        EXPECT_EQ(TextAt("ChapterCanvas/MapInterface/WeeksLeft/Count"), c.shown)
            << "week " << c.week << " of " << c.finalTurn;
    }
    run.week = 1;
    run.finalTurn = 20;

    driver.MoveMouse(*driver.ScreenPointOf(kCalendar));
    driver.Step(2);
    // The calendar and the marker services are asked separately, as both have to give the same
    // answer for the markers to hold still.
    EXPECT_TRUE(CM_Calendar::PointerOverEndTurn());
    EXPECT_TRUE(MarkerServices::PointerOverEndTurn());
    driver.MoveMouse({5, 5});
    driver.Step(2);
    EXPECT_FALSE(CM_Calendar::PointerOverEndTurn());
}

// The two bare numbers of the map, the weeks left and the next milestone, say what they count
// when the pointer rests on them.
TEST_F(EndTurnPlayTest, thePointerOnTheWeeksLeftAndTheNextMilestoneNamesWhatTheyCount) {
    StartRun();
    ASSERT_TRUE(EnterChapter());
    ASSERT_TRUE(ToMap());
    for (const auto& [path, term] :
         {std::pair{"ChapterCanvas/MapInterface/WeeksLeft", Tooltip::Unsorted::WeeksLeft},
          std::pair{"ChapterCanvas/MapInterface/SupporterBar/Goal",
                    Tooltip::Unsorted::NextMilestone}}) {
        const auto at = driver.ScreenPointOf(path);
        ASSERT_TRUE(at) << path;
        driver.MoveMouse(*at);
        // The wait goes 0.2 seconds beyond the tooltip's own delay, so it follows when that delay
        // is changed.
        driver.AdvanceSeconds(Tooltip::delayToShow + 0.2);
        Tooltip* card = Tooltip::instance.Get();
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->Visible()) << path;
        EXPECT_EQ(card->unsorted, term) << path;
        // The key is the prefix plus the name of the enum value, so renaming a value also changes
        // the text that is looked up.
        EXPECT_EQ(card->descriptionID, "Unsorted_" + engine::Enum<Tooltip::Unsorted>::Name(term));
        // The pointer leaves before the next path is tried; a card still open from the first one
        // would otherwise satisfy the visibility check of the second.
        driver.MoveMouse({5, 5});
        driver.Step(2);
        EXPECT_FALSE(card->Visible()) << path;
    }
}

}  // namespace
