/*
 * Plays a whole first week through the real scenes with simulated mouse, touch or keys, and checks
 * the run's data at each stage. StartNewGame goes from the menu to the first chapter, PlayMeeting
 * reads the paper and the story, PlanWeek staffs two missions and PlayResults plays the results
 * scene until it is left. PlayResults also records the route, the reactions and the gains, which
 * the test body then weighs against the state taken before the turn ended. The helpers stop on
 * fatal assertions that end just the helper, so the body asks HasFatalFailure after the larger
 * ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/actions/ActionObject.h"
#include "citymap/CityMapController.h"
#include "engine/core/Random.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/DataController.h"
#include "hq/HQ_HeadQuarterController.h"
#include "memberpanel/CM_MemberButtonData.h"
#include "memberpanel/CM_MemberDisplayController.h"
#include "narrative/InkController.h"
#include "narrative/PressButton.h"
#include "planning/CM_RecreationalScreen.h"
#include "recruitment/PickMemberScreenController_New.h"
#include "resolution/MissionController.h"
#include "resolution/MissionDisruption.h"
#include "results/MissionsCameraPathSort.h"
#include "save/DataController_serialisation.h"
#include "save/SaveGame.h"
#include "save/SaveGameSerialiser.h"
#include "support/ChapterPlayFixture.h"
#include "support/ChoicesReady.h"
#include "support/SaveDurably.h"
#include "ui/GameModeMenu.h"
#include "ui/TutorialManager.h"

namespace {

using Key = keys::ActionKey;
using Item = ItemData::ItemKey;

// How the week is played: by the mouse, by a finger alone, or by the mouse with the results
// scene by keys alone.
constexpr int kPointer = 0;
// The parameter sets at most one of byTouch and byKeys, so touch and keys are not combined in one
// run.
constexpr int kTaps = 1;
constexpr int kResultsByKeys = 2;

// Paths name the objects from the root down, joined by slashes, the same form PathOf builds. kCard
// ends in a slash because the names of slots and buttons are appended to it.
constexpr const char* kCalendar = "ChapterCanvas/MapInterface/Calendar";
constexpr const char* kCard = "ChapterCanvas/ActionScreen/Holder/Card/";
constexpr const char* kTutorialContinue =
    "TutorialCanvas/TutorialScreen/TutorialCard/ContinueButton";

// A new player's first week, from the main menu to the second week's headquarters, played
// through the real scenes by input alone.
class FirstWeekPlayTest : public ChapterPlayFixture, public ::testing::WithParamInterface<int> {
protected:
    // Raised by the handler that StartNewGame subscribes. Read it through SavesWritten, as a write
    // may still be under way.
    int saves = 0;
    // The saves reported once every write handed to the writer thread is done.
    int SavesWritten() {
        WaitForSaveWrites();
        return saves;
    }

    void SetUp() override {
        ChapterPlayFixture::SetUp();
        // A fixed seed lets the week draw the same numbers on each run. It is set after the base
        // SetUp, so draws made there do not shift the sequence.
        engine::Random::InitState(1933);
    }

    // The choice between finger and mouse is made here, so the steps of the week are written once
    // for both.
    bool Press(const std::string& path) { return byTouch ? driver.Tap(path) : driver.Click(path); }
    bool DragTo(const std::string& from, const std::string& to) {
        return byTouch ? driver.FingerDrag(from, to) : driver.Drag(from, to);
    }
    void PressAt(engine::Vector2 point) {
        if (byTouch)
            driver.TapAt(point);
        else
            driver.ClickAt(point);
    }

    // As a new player does: each tutorial that shows is read and closed with its button.
    void CloseTutorials() {
        // Closing one tutorial may bring up the next, so this repeats, but at most 12 times: a
        // tutorial that keeps coming back then fails the assertion below instead of hanging the
        // test.
        for (int shown = 0; shown < 12 && TutorialManager::Showing(); ++shown) {
            ASSERT_TRUE(Press(kTutorialContinue));
            driver.Step(30);
        }
        ASSERT_FALSE(TutorialManager::Showing());
    }
    bool Until(const std::function<bool()>& condition, int frames = 600) {
        return driver.RunUntil(
            [&] {
                // A tutorial can open in the middle of a wait and stop the game behind it, so it
                // is closed before the condition is asked on each poll.
                if (TutorialManager::Showing()) Press(kTutorialContinue);
                return condition();
            },
            frames);
    }

    // Main menu, a mode, the creation screen, the chapter screen and the prologue.
    void StartNewGame() {
        ASSERT_TRUE(StartPersistent());
        DataController& run = *DataController::instance.Get();
        run.debugMode.disableMemberEvents = false;
        // Subscribed before the menu is reached, so a save made too early would be counted and
        // break the expectation of one save after the meeting.
        SaveGameSerialiser::Saved.Subscribe([this] { ++saves; });
        ASSERT_TRUE(ReachScene("MenuScreen"));
        driver.Step(2);
        ASSERT_TRUE(Press("MenuScreenCanvas/BigButton"));
        ASSERT_TRUE(driver.RunUntil([] { return GameModeMenu::IsActive; }, 60));
        driver.Step(2);
        ASSERT_TRUE(Press("GameModeMenuCanvas/Card_Resistance/ChooseButton"));
        ASSERT_TRUE(ReachScene("CharacterCreationMenu"));
        driver.Step(3);
        CloseTutorials();
        // The same button is pressed twice, with two frames between, and the chapter screen is
        // awaited after the second press.
        ASSERT_TRUE(Press("CharacterCreationCanvas/PortraitButton"));
        driver.Step(2);
        ASSERT_TRUE(Press("CharacterCreationCanvas/PortraitButton"));
        ASSERT_TRUE(ReachScene("ChapterScreen"));
        // No input is given here: the chapter screen has to move on to the prologue by itself.
        // Time passes in whole seconds, 120 at most, and the scene is looked at after each.
        for (int second = 0; second < 120 && Scene() != "PrologueScene"; ++second)
            driver.AdvanceSeconds(1);
        ASSERT_EQ(Scene(), "PrologueScene");
        driver.AdvanceSeconds(1);
        ASSERT_TRUE(Press("Prologue/Continue"));
        ASSERT_TRUE(ReachScene("Game_Ch01", 120));
        driver.Step(2);
    }

    // The week's newspaper, then the headquarters' meeting, each step's first choice pressed.
    void PlayMeeting(bool fromPaper = true) {
        // The second week's test steps press the paper's button themselves and pass false, since
        // waiting for the paper again would run out of frames.
        if (fromPaper) PassPaper();
        HQ_HeadQuarterController* hq = HQ_HeadQuarterController::Current();
        ASSERT_NE(hq, nullptr);
        ASSERT_TRUE(hq->inkSequence) << "the week has a fitting meeting";
        PlayStory(*hq);
    }
    void PassPaper() {
        // Finding the button is not enough, because it can exist while its panel is hidden.
        ASSERT_TRUE(Until([&] {
            return driver.Find("ChapterCanvas/NewsPaper/Continue") &&
                   driver.Find("ChapterCanvas/NewsPaper/Continue")->ActiveInHierarchy();
        }));
        ASSERT_TRUE(Press("ChapterCanvas/NewsPaper/Continue"));
        driver.Step(2);
    }
    void PlayStory(HQ_HeadQuarterController& headquarter) {
        HQ_HeadQuarterController* hq = &headquarter;
        InkController& runner = *hq->inkSequence.Get();
        ASSERT_TRUE(Until([&] { return hq->InkActive(); }, 300));
        for (int step = 0; step < 40 && hq->InkActive(); ++step) {
            // The story may end while the next choices are awaited, so the wait accepts both
            // outcomes and the line after it tells them apart. Otherwise the last step would time
            // out.
            ASSERT_TRUE(Until([&] { return !hq->InkActive() || ChoicesReady(runner); }, 3000));
            if (!hq->InkActive()) break;
            driver.AdvanceSeconds(0.6);
            // Taking the first choice each time needs no knowledge of the text. The limit of 40
            // steps catches a story that runs in a circle.
            PressFirstChoice(driver, runner, byTouch);
            driver.Step();
        }
        ASSERT_FALSE(hq->InkActive()) << "the meeting's story ended";
    }

    // Looks a member's button up by charID, so the order of the bar does not matter. A missing bar
    // or member yields a text that is no path, which then shows up in the caller's failed drag.
    static std::string BarPath(const std::shared_ptr<MemberData>& member) {
        CM_MemberDisplayController* bar = CM_MemberDisplayController::instance.Get();
        for (size_t i = 0; bar && i < bar->allMemberButtons.size(); ++i)
            if (CM_MemberButtonData* data = bar->ButtonData(i))
                if (data->memberData && data->memberData->charID == member->charID)
                    return PathOf(data->gameObject());
        return "(no button)";
    }
    // Climbs from the object to its root and puts each parent's name in front, so the result can
    // be handed to the driver like the constants above.
    static std::string PathOf(const engine::GameObject& object) {
        std::string path = object.Name();
        for (const engine::GameObject* up = object.Parent(); up; up = up->Parent())
            path = up->Name() + "/" + path;
        return path;
    }
    // Slots are counted from 0 in the code and from 1 in the scene, so SlotPath(0) ends in
    // MemberSlots/Slot1.
    static std::string SlotPath(int slot) {
        return std::string(kCard) + "MemberSlots/Slot" + std::to_string(slot + 1);
    }

    // Every item the group holds, in its inventories and in its actions'.
    static std::map<Item, int> Holdings(DataController& run) {
        std::map<Item, int> total;
        // Everything is summed per item, so moving paper from an inventory into an action leaves
        // the total as it was. Only a real gain or use changes it.
        for (const StackInventory* inventory : {&run.groupInventory, &run.excessInventory})
            for (const auto& [item, amount] : inventory->ContentMap()) total[item] += amount;
        for (const auto& child : run.gameObject().Children())
            if (auto* action = child->GetComponent<ActionObject>())
                if (!child->IsBeingDestroyed())
                    for (const auto& [item, amount] : action->missionInventory.ContentMap())
                        total[item] += amount;
        return total;
    }

    // The results scene played by keys alone.
    bool byKeys = false;
    // Keys of the missions in the order in which they ended, to be compared with plannedRoute, the
    // order the camera sort gives.
    std::vector<Key> route;
    std::vector<Key> plannedRoute;
    std::vector<std::string> reactions;
    // Items from successful missions, added up per key. Supporters are left out, as they are a
    // number of the run and not part of an inventory.
    std::map<Item, int> gained;

    // The results as a player plays them: the week's tally, each mission in turn, the
    // leaflets' disruption answered by a card and the search's left to its countdown, one
    // mission's value steps cut short by a click, the candidate hired by clicks, the end of
    // the week by key.
    void PlayResults() {
        MissionController* results = engine::FindObjectOfType<MissionController>();
        ASSERT_NE(results, nullptr);
        std::vector<ActionObject*> shown;
        for (const auto& action : results->actions) shown.push_back(action.Get());
        // The sort receives the list reversed: missions shown as A, B go in as B, A and must come
        // out as A, B. A sort that merely kept its input would fail the comparison of the routes.
        std::vector<ActionObject*> planned = shown;
        std::reverse(planned.begin(), planned.end());
        for (ActionObject* action : MissionsCameraPathSort::SortActions(planned))
            plannedRoute.push_back(action->actionKey);
        results->MissionEnded.Subscribe(results, [this, results] {
            const MissionOutcome* outcome = results->currentOutcome.get();
            // An end without an outcome or mission has nothing to record and must not add to the
            // route.
            if (!outcome || !outcome->mission) return;
            route.push_back(outcome->mission->actionKey);
            if (outcome->missionSuccessful && outcome->amountOfGained > 0 &&
                outcome->itemKeyOfGained != Item::NONE &&
                outcome->itemKeyOfGained != Item::SUPPORTER)
                gained[outcome->itemKeyOfGained] += outcome->amountOfGained;
        });
        bool skipped = false;
        bool hired = false;
        float countdown = 0;
        MissionDisruption::DecisionCountDown.Subscribe(
            [&countdown](float time) { countdown = time; });
        // Each pass deals with the first thing that applies and starts over: tutorial, hire
        // screen, disruption, value steps, then the buttons. Whatever covers the screen therefore
        // comes before what lies behind it. The limit counts passes, not frames, since one pass
        // may advance whole seconds.
        for (int frame = 0; frame < 6000 && Scene() == "MapMissionResults"; ++frame) {
            if (TutorialManager::Showing()) {
                Press(kTutorialContinue);
                continue;
            }
            if (Active("ResultsCanvas/HireScreen")) {
                PickMemberScreenController_New* screen =
                    PickMemberScreenController_New::instance.Get();
                ASSERT_NE(screen, nullptr);
                driver.AdvanceSeconds(1);
                if (byKeys) {
                    ASSERT_TRUE(FocusAndPress("ResultsCanvas/HireScreen/Cards/Card2/Body"));
                    driver.AdvanceSeconds(1);
                    // The card must have set the chosen member before confirming, or the hire
                    // would go through without anyone.
                    ASSERT_NE(screen->choosenMember, nullptr);
                    ASSERT_TRUE(FocusAndPress("ResultsCanvas/HireScreen/ConfirmCancel"));
                } else {
                    ASSERT_TRUE(Press("ResultsCanvas/HireScreen/Cards/Card2/Body"));
                    driver.AdvanceSeconds(1);
                    ASSERT_NE(screen->choosenMember, nullptr);
                    ASSERT_TRUE(Press("ResultsCanvas/HireScreen/ConfirmCancel"));
                }
                driver.Step(2);
                hired = true;
                continue;
            }
            if (countdown > 0) {
                const float time = countdown;
                // Cleared before the answer, so one announced countdown is answered once and the
                // next disruption can set it again.
                countdown = 0;
                const Key key = results->currentOutcome->mission->actionKey;
                // The leaflets are answered by the first card, by key or by press, and are noted
                // as "clicked" in both cases. The search takes the other branch and gets no input.
                if (key == Key::WRITE_FLYER) {
                    driver.AdvanceSeconds(1);
                    if (byKeys)
                        driver.PressKey(engine::KeyCode::Alpha1);
                    else
                        ASSERT_TRUE(
                            Press("ResultsCanvas/DisruptionScreen/Panel/Reactions/Enforce"));
                    reactions.push_back("clicked");
                } else {
                    // The countdown picks hiding, and hiding succeeds.
                    driver.AdvanceSeconds(time - 0.2);
                    // The draws are scripted 0.2 s before the countdown ends, so that nothing else
                    // uses them up beforehand. The 0.4 s that follow carry the clock 0.2 s past
                    // the end, where the choice and its roll are made.
                    engine::Random::Script(
                        {engine::Random::DrawFor(3, 1, 4), engine::Random::DrawFor(0, 0, 100)});
                    driver.AdvanceSeconds(0.4);
                    reactions.push_back("countdown");
                }
                continue;
            }
            // Done for one mission only; the other plays its value steps to the end, so both ways
            // run in the same week.
            if (!skipped && results->clickCheck && results->applyingMissionOutcome.IsRunning()) {
                if (byKeys)
                    driver.PressKey(engine::KeyCode::Space);
                else
                    PressAt({40, 40});
                skipped = true;
                // Asked straight after the press, without another step, so the press itself has to
                // stop the sequence.
                EXPECT_FALSE(results->applyingMissionOutcome.IsRunning())
                    << "a click ends the value steps at once";
                continue;
            }
            bool pressed = false;
            // One button per pass, then the loop looks at the screen afresh, as the press may have
            // changed which panel is open.
            for (const char* button : {"ResultsCanvas/WeekPanel/NextMissionButton",
                                       "ResultsCanvas/MissionScreen/NextMissionButton"})
                if (Active(button)) {
                    if (byKeys)
                        driver.PressKey(engine::KeyCode::Return);
                    else
                        Press(button);
                    pressed = true;
                    break;
                }
            // Tried when no next-mission button was pressed, and done by Return in all three
            // modes, so the pointer and touch runs use the keyboard here too.
            if (!pressed && (Active("ResultsCanvas/MissionScreen/EndTurnButton") ||
                             Active("ResultsCanvas/WeekPanel/EndTurnButton"))) {
                driver.PressKey(engine::KeyCode::Return);
                pressed = true;
            }
            // A pass that found nothing to press lets one frame go by, so waiting also uses up the
            // limit.
            if (!pressed) driver.Step();
        }
        // Proves that both branches were really taken. Without these checks a week that skipped
        // the hire screen or the cut value steps would pass unnoticed.
        EXPECT_TRUE(skipped);
        EXPECT_TRUE(hired);
        EXPECT_NE(Scene(), "MapMissionResults") << "the results ended the week";
    }
    // Tab walks the screen's buttons until the one asked for has the focus; Return presses it.
    bool FocusAndPress(const std::string& path) {
        engine::GameObject* target = driver.Find(path);
        engine::EventSystem* events = engine::EventSystem::Current();
        if (!target || !events) return false;
        // The focus is tested before each Tab, so a button that already has it needs none. After
        // 12 presses without success Return is not sent, as it would press some other button.
        for (int press = 0; press < 12 && events->CurrentSelectedGameObject() != target; ++press)
            driver.PressKey(engine::KeyCode::Tab);
        if (events->CurrentSelectedGameObject() != target) return false;
        driver.PressKey(engine::KeyCode::Return);
        return true;
    }
    engine::GameObject* Active(const std::string& path) const {
        engine::GameObject* object = driver.Find(path);
        // Hidden objects count as absent, so callers can test the result directly.
        return object && object->ActiveInHierarchy() ? object : nullptr;
    }

    // The leaflets with two members and their paper, and the member search with one.
    void PlanWeek(DataController& run) {
        std::vector<std::shared_ptr<MemberData>> group = run.ActiveMember();
        // Two members go to the leaflets and a third to the search, so a smaller group would make
        // the indexing below run past its end.
        ASSERT_GE(group.size(), 3u);
        CloseTutorials();
        Open(Key::WRITE_FLYER);
        CloseTutorials();
        ASSERT_TRUE(CM_RecreationalScreen::MissionScreenIsVisible());
        ASSERT_TRUE(DragTo(BarPath(group[0]), SlotPath(0)));
        ASSERT_TRUE(DragTo(BarPath(group[1]), SlotPath(1)));
        ASSERT_TRUE(Press(std::string(kCard) + "Assign"));
        driver.Step(2);
        ActionObject* flyer = ActionOf(Key::WRITE_FLYER);
        ASSERT_NE(flyer, nullptr);
        EXPECT_EQ(flyer->involvedMember.size(), 2u);
        // Assigning moved the paper out of the group's stock into the action. The same 5 are taken
        // off the expected holdings after the week.
        EXPECT_EQ(flyer->missionInventory.Count(ItemData::ItemKey::PAPER), 5);

        Open(Key::FIND_MEMBER);
        CloseTutorials();
        ASSERT_TRUE(CM_RecreationalScreen::MissionScreenIsVisible());
        // The third member, because the first two are already bound to the leaflets.
        ASSERT_TRUE(DragTo(BarPath(group[2]), SlotPath(0)));
        ASSERT_TRUE(Press(std::string(kCard) + "Assign"));
        driver.Step(2);
        ActionObject* search = ActionOf(Key::FIND_MEMBER);
        ASSERT_NE(search, nullptr);
        EXPECT_EQ(search->involvedMember.size(), 1u);
    }
};

TEST_P(FirstWeekPlayTest, aNewPlayerPlaysTheFirstWeekToTheSecondWeeksHeadquarters) {
    // Both flags are set before the first press, as Press and the other input helpers read them
    // from the main menu on.
    byTouch = GetParam() == kTaps;
    byKeys = GetParam() == kResultsByKeys;
    StartNewGame();
    // A fatal assertion inside a helper returns from that helper alone, so without this the test
    // would carry on from the wrong scene.
    if (HasFatalFailure()) return;
    DataController& run = *DataController::instance.Get();
    EXPECT_EQ(run.week, 1);
    PlayMeeting();
    if (HasFatalFailure()) return;
    // SavesWritten waits for the writer thread first, so a second, late write would be counted as
    // well.
    EXPECT_EQ(SavesWritten(), 1) << "the meeting's outcome is saved once";
    driver.AdvanceSeconds(1);
    CloseTutorials();
    ASSERT_TRUE(Press("ChapterCanvas/Headquarter/ToCityMap"));
    driver.Step(2);
    driver.AdvanceSeconds(1.2);
    ASSERT_TRUE(CityMapController::instance);
    ASSERT_TRUE(CityMapController::MapVisible());
    PlanWeek(run);
    if (HasFatalFailure()) return;
    const std::vector<std::shared_ptr<MemberData>> planners = run.ActiveMember();
    // Taken after planning, with the leaflets' paper already in their action. Holdings counts that
    // too, so the 5 used up have to be subtracted below.
    const std::map<Item, int> before = Holdings(run);
    const int groupBefore = run.GroupSize();

    // Both missions must be disrupted, one for the card and one for the countdown. Left to chance,
    // the two reactions expected below might not come.
    run.debugMode.MissionsAlwaysDisrupted = true;
    CloseTutorials();
    ASSERT_TRUE(Press(kCalendar));
    CloseTutorials();
    ASSERT_TRUE(Press("ChapterCanvas/EndTurn/Card/Confirm"));
    ASSERT_TRUE(Until([&] { return Scene() == "MapMissionResults"; }, 120));
    driver.Step();
    PlayResults();
    if (HasFatalFailure()) return;

    EXPECT_EQ(route, plannedRoute) << "the missions are shown in the camera's order";
    EXPECT_EQ(route.size(), 2u);
    ASSERT_EQ(reactions.size(), 2u);
    // With two reactions in total, one "clicked" means that the other was left to the countdown.
    EXPECT_EQ(std::count(reactions.begin(), reactions.end(), "clicked"), 1);
    EXPECT_EQ(run.GroupSize(), groupBefore + 1) << "the search's candidate was hired";
    // The members who were active before the turn ended have to be free of their action and of any
    // remaining busy weeks.
    for (const auto& member : planners) {
        EXPECT_EQ(member->GetCurrentActionObject(), nullptr) << member->fullName() << " is free";
        EXPECT_LE(member->weeksBusy, 0) << member->fullName();
    }
    // What came in and what went out of the group's items balance: the leaflets' paper was
    // used, their gain and the week's donations arrived, and nothing else moved.
    const std::map<Item, int> after = Holdings(run);
    std::map<Item, int> expected = before;
    // If the group held 12 paper before, 7 are expected now, plus whatever paper a mission brought
    // in.
    expected[Item::PAPER] -= 5;
    expected[Item::MONEY] += run.GetLatestAmountOfDonations();
    for (const auto& [item, amount] : gained) expected[item] += amount;
    // An item missing from the holdings is read as 0, so one that was used up passes whether its
    // entry was removed or kept at zero.
    for (auto& [item, amount] : expected)
        EXPECT_EQ(after.count(item) ? after.at(item) : 0, amount) << engine::Enum<Item>::Name(item);
    // The loop above looks at expected items alone. This one goes the other way and catches an
    // item that came in from nowhere.
    for (const auto& [item, amount] : after)
        EXPECT_TRUE(expected.count(item)) << engine::Enum<Item>::Name(item) << " appeared";

    ASSERT_TRUE(Until([&] { return Scene() == "WeekEndResults"; }, 120));
    driver.Step(2);
    ASSERT_TRUE(Press("WeekEndResultsCanvas/Card/ContinueButton"));
    ASSERT_TRUE(Until([&] { return Scene() == "Game_Ch01"; }, 120));
    driver.Step(2);
    EXPECT_EQ(run.week, 2);
    ASSERT_TRUE(Until([&] {
        return driver.Find("ChapterCanvas/NewsPaper/Continue") &&
               driver.Find("ChapterCanvas/NewsPaper/Continue")->ActiveInHierarchy();
    }));
    // The paper must carry the new week's date, so a page left over from the first week would fail
    // here.
    EXPECT_EQ(TextAt("ChapterCanvas/NewsPaper/Page/Date"), run.GetCurrentDate());
    int hides = 0;
    // Counts the reactions written to the log, which checks the choice made inside the game and
    // not just the branch PlayResults took.
    for (const auto& entry : log.Entries()) hides += entry.text.find("(Hide)") != std::string::npos;
    EXPECT_EQ(hides, 1) << "the search's countdown chose to hide, the leaflets' card to push on";

    ASSERT_TRUE(Press("ChapterCanvas/NewsPaper/Continue"));
    driver.Step(2);
    EXPECT_TRUE(driver.Find("ChapterCanvas/Headquarter")->ActiveInHierarchy());
    // The paper was passed a few lines above, hence false.
    if (HQ_HeadQuarterController::Current()->inkSequence) PlayMeeting(false);
    driver.AdvanceSeconds(1);
    CloseTutorials();
    ASSERT_TRUE(Press("ChapterCanvas/Headquarter/ToCityMap"));
    driver.Step(2);
    driver.AdvanceSeconds(0.5);
    // The bars are compared with the run after the results and the second meeting have changed it,
    // so a number not refreshed since the first week would show.
    EXPECT_EQ(TextAt("ChapterCanvas/MapInterface/MoraleBar/Number"),
              std::to_string(run.GetMoraleValue()));
    EXPECT_EQ(TextAt("ChapterCanvas/MapInterface/SupporterBar/Number"),
              std::to_string(RunState::Support()));
    EXPECT_EQ(SavesWritten(), 2) << "the second week's meeting saved the run once more";
    // The second week's save holds the run as it stands.
    ASSERT_TRUE(SaveGameSerialiser::instance);
    // Reads the file back from disk. This is done after SavesWritten, so the writer thread has
    // finished with it.
    const std::optional<SaveGame> saved =
        SaveGameSerialiser::PreLoad(SaveGameSerialiser::instance->ContinueFileName());
    ASSERT_TRUE(saved);
    const DataController_serialisation& record = saved->dataControllerSerialisation;
    EXPECT_EQ(record.week, 2);
    EXPECT_EQ(record.gameSystemData.morale, run.gameSystemData.morale);
    EXPECT_EQ(record.gameSystemData.fame, run.gameSystemData.fame);
    EXPECT_EQ(record.groupInventory, run.groupInventory.ContentMap());
    // The loop below indexes both lists by the same position, so their sizes must agree before it
    // starts.
    ASSERT_EQ(record.allMemberData.size(), run.allMemberData.size());
    for (size_t i = 0; i < record.allMemberData.size(); ++i)
        EXPECT_EQ(record.allMemberData[i]->fullName(), run.allMemberData[i]->fullName());
}

// The whole week is played three times, with the pointer, by taps, and with the pointer up to a
// results scene played by keys.
INSTANTIATE_TEST_SUITE_P(Inputs, FirstWeekPlayTest,
                         ::testing::Values(kPointer, kTaps, kResultsByKeys), [](const auto& info) {
                             // Names the runs in words, as the bare numbers 0 to 2 would say
                             // nothing in a test report.
                             return info.param == kPointer ? std::string("ByPointer")
                                    : info.param == kTaps  ? std::string("ByTaps")
                                                           : std::string("ResultsByKeys");
                         });

}  // namespace
