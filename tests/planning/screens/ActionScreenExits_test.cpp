/*
 * Checks what becomes of an action, its members and its packed items for each way of leaving the
 * action screen. The fixture supplies the screens, rows, markers and items; a test opens a screen
 * through a marker, changes the plan, leaves, and then compares the item total, the action object
 * and the members' assignments. A neutral exit has to bring back the state at the opening, which
 * for a new action means no action at all. The later tests cover full inventories, a lost scene, a
 * second opening, a missing action object and windows opened alongside.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ScreenFixture.h"
#include "planning/MissionFoldOutManager.h"
#include "ui/MenueBase_VOVER.h"

namespace {

using Key = keys::ActionKey;
using Item = ItemData::ItemKey;
using Type = keys::MissionType;

// clang-format off
#define SCREEN_EXIT_VALUES(X) \
    X(Confirm, 0) X(NeutralClose, 1) X(Cancel, 2) X(BackKey, 3) X(EndOfWeek, 4) X(LeaveScene, 5)
// clang-format on
ENGINE_ENUM(ScreenExit, int, SCREEN_EXIT_VALUES)

struct ExitCase {
    ScreenExit exit;
    // True when the action was confirmed once before the opening under test, so there is an
    // earlier plan to go back to.
    bool existing;
    // Paper on the action afterwards, or -1 when the action is gone.
    int packedAfter;
    // Whether the member put in at this opening is on the action afterwards.
    bool newMemberKept;
};

void PrintTo(const ExitCase& c, std::ostream* os) {
    *os << engine::Enum<ScreenExit>::Name(c.exit) << (c.existing ? "Existing" : "New");
}

// A new action packs 2 paper; an existing one held 2 and gets 2 more packed at this opening.
const ExitCase kExitCases[] = {
    {ScreenExit::Confirm, false, 2, true},     {ScreenExit::NeutralClose, false, -1, false},
    {ScreenExit::Cancel, false, -1, false},    {ScreenExit::BackKey, false, -1, false},
    {ScreenExit::EndOfWeek, false, -1, false}, {ScreenExit::LeaveScene, false, -1, false},
    {ScreenExit::Confirm, true, 4, true},      {ScreenExit::NeutralClose, true, 2, false},
    {ScreenExit::Cancel, true, -1, false},     {ScreenExit::BackKey, true, 2, false},
    {ScreenExit::EndOfWeek, true, 2, false},   {ScreenExit::LeaveScene, true, 2, false},
};

class ActionScreenExitTest : public ::testing::TestWithParam<ExitCase>, public ScreenFixture {
protected:
    // The ASSERT in the back key case returns from this function alone, so the test carries on
    // with its own checks.
    void Leave(ScreenExit exit) {
        switch (exit) {
            case ScreenExit::Confirm:
                screens.action->ClickConfirmButton();
                break;
            case ScreenExit::NeutralClose:
                screens.action->ClickNeutralCloseButton();
                break;
            case ScreenExit::Cancel:
                screens.action->ClickCancelButton();
                break;
            case ScreenExit::BackKey:
                ASSERT_TRUE(UserInput::instance->HandleBackKey());
                break;
            case ScreenExit::EndOfWeek:
                // The shown screens are closed neutrally first, while they still hold the plan to
                // restore, and the remaining menus are closed after that.
                CM_RecreationalScreen::NeutralCloseShownScreens();
                UI_Management::CloseAllMenues();
                break;
            case ScreenExit::LeaveScene:
                // No button is pressed here: the screen has to put things right as it is
                // destroyed, which takes the step to go through.
                engine::Destroy(canvas);
                world.driver.Step();
                break;
        }
    }
};

// The items are traced by number. Of 10 paper, 2 are packed at the first opening. An existing
// action gets 2 more by hand, so confirming leaves 4, a neutral exit goes back to 2, and
// cancelling returns all 10 to the group.
TEST_P(ActionScreenExitTest, everyExitConservesTheItemsAndLeavesTheActionAsItShould) {
    const ExitCase& c = GetParam();
    MemberRef first = AddMember();
    MemberRef second = AddMember();
    Requires(Row(Key::PRINT_FLYER, Type::Normal, 1), Item::PAPER, 2);
    Own(Item::PAPER, 10);
    // The first round leaves a confirmed action with the first member in slot 0, the state that
    // later neutral exits must restore.
    if (c.existing) {
        Open(Key::PRINT_FLYER);
        ASSERT_TRUE(screens.action->PlaceInSlot(0, first));
        screens.action->ClickConfirmButton();
        ASSERT_NE(ActionOf(Key::PRINT_FLYER), nullptr);
    }
    Open(Key::PRINT_FLYER);
    ActionObject* action = screens.action->currentActionObject.Get();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->missionInventory.Count(Item::PAPER), 2) << "packed once, not again";
    // Changes the pack by hand, so a restore has items to return as well as a member to remove.
    if (c.existing) run->groupInventory.Shift(action->missionInventory, Item::PAPER, 2);
    ASSERT_TRUE(screens.action->PlaceInSlot(1, second));
    ASSERT_TRUE(CM_RecreationalScreen::MissionScreenIsVisible());

    Leave(c.exit);
    // Destruction is deferred, so one step passes before the action is looked up.
    world.driver.Step();

    EXPECT_EQ(Total(Item::PAPER), 10);
    ActionObject* after = ActionOf(Key::PRINT_FLYER);
    if (c.packedAfter < 0) {
        EXPECT_EQ(after, nullptr);
        EXPECT_EQ(run->groupInventory.Count(Item::PAPER), 10);
        // Holds in both kinds of case: the first member was either not placed at all or was
        // released along with the cancelled action.
        EXPECT_EQ(first->GetCurrentActionObject(), nullptr);
    } else {
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->missionInventory.Count(Item::PAPER), c.packedAfter);
        // For a new action just the second member was placed, so the first must not be on it.
        EXPECT_EQ(first->GetCurrentActionObject() == after, c.existing);
    }
    EXPECT_EQ(second->GetCurrentActionObject() != nullptr, c.newMemberKept);
    EXPECT_FALSE(CM_RecreationalScreen::MissionScreenIsVisible())
        << "the markers answer again after every exit";
}

// The name generator joins exit and kind without separators, because GoogleTest accepts no spaces
// or dashes in names.
INSTANTIATE_TEST_SUITE_P(Cases, ActionScreenExitTest, ::testing::ValuesIn(kExitCases),
                         [](const auto& info) {
                             return engine::Enum<ScreenExit>::Name(info.param.exit) +
                                    (info.param.existing ? "Existing" : "New");
                         });

class ActionScreenFaultTest : public ::testing::Test, public ScreenFixture {};

TEST_F(ActionScreenFaultTest, aNeutralCloseWithAFullGroupTakesTheRefundBackFromTheExcess) {
    AddMember();
    Requires(Row(Key::PRINT_FLYER, Type::Normal, 1), Item::PAPER, 3);
    // All 3 paper go into the pack, which leaves the group without paper and its slots free for
    // the fillers.
    Own(Item::PAPER, 3, 10);
    Open(Key::PRINT_FLYER);
    ASSERT_TRUE(screens.action->PlaceInSlot(0, members[0]));
    screens.action->ClickConfirmButton();
    // Every group slot full of other things: the refund of the restore spills to the excess.
    const Item fillers[] = {Item::MONEY, Item::BOOKS, Item::PAINT, Item::LEAFLETS};
    for (Item filler : fillers) Own(filler, 10, 10);
    ASSERT_EQ(run->groupInventory.Count(Item::PAPER), 0);

    Open(Key::PRINT_FLYER);
    screens.action->ClickNeutralCloseButton();
    ActionObject* action = ActionOf(Key::PRINT_FLYER);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->missionInventory.Count(Item::PAPER), 3);
    // Nothing may stay behind in the excess: the 3 paper that spilled there belong to the pack
    // again.
    EXPECT_EQ(run->excessInventory.Count(Item::PAPER), 0);
    EXPECT_EQ(Total(Item::PAPER), 3);
}

struct RestoreCase {
    const char* name;
    // With a full group, paper taken out of the pack or refunded has no room there.
    bool groupFull;
    // With a full excess as well, even the overflow has no room, so a restore that first refunded
    // everything would have nowhere to put the 5 paper.
    bool excessFull;
    // Paper taken out of the pack at the reopening; a full group sends it to the excess.
    int unpacked;
};

void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.name; }

class NeutralCloseRestoreTest : public ::testing::TestWithParam<RestoreCase>,
                                public ScreenFixture {};

// 5 paper are packed, the group keeps 10 in a stack of 10; at the reopening a member is added
// and some paper may be unpacked before the neutral close.
TEST_P(NeutralCloseRestoreTest, movesOnlyWhatDiffersFromTheLayoutAtTheOpening) {
    const RestoreCase& c = GetParam();
    AddMember();
    AddMember();
    Requires(Row(Key::PRINT_FLYER, Type::Normal, 1), Item::PAPER, 5);
    // Opening packs 5 of the 15, and the 10 that stay fill exactly one stack.
    Own(Item::PAPER, 15, 10);
    Open(Key::PRINT_FLYER);
    ASSERT_TRUE(screens.action->PlaceInSlot(0, members[0]));
    screens.action->ClickConfirmButton();
    // Three fillers take the slots beside the paper stack, so the group has no space left for
    // paper.
    if (c.groupFull)
        for (Item filler : {Item::MONEY, Item::BOOKS, Item::PAINT}) Own(filler, 10, 10);
    // Adds no leaflets, but passes the stack of 10 that the loop below uses for each excess slot.
    Own(Item::LEAFLETS, 0, 10);
    if (c.excessFull)
        for (int i = 0; i < run->excessInventory.Size(); ++i)
            run->excessInventory.AddToSlot(i, 10, Item::LEAFLETS);
    // Guards the setup: three free slots of 10 give 30, a filled group gives 0.
    ASSERT_EQ(run->groupInventory.SpaceFor(Item::PAPER), c.groupFull ? 0 : 30);

    Open(Key::PRINT_FLYER);
    ActionObject* action = screens.action->currentActionObject.Get();
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(screens.action->PlaceInSlot(1, members[1]));
    // Taking out 3 leaves 2 in the pack. They join the group's paper as 13, or spill to the excess
    // when the group is full, and in both cases the neutral close has to bring back exactly those
    // 3.
    if (c.unpacked > 0) {
        action->missionInventory.Remove(c.unpacked, Item::PAPER);
        run->groupInventory.Add(Item::PAPER, c.unpacked);
    }
    screens.action->ClickNeutralCloseButton();

    // The same object is expected, so the action is restored in place and not made anew.
    ASSERT_EQ(ActionOf(Key::PRINT_FLYER), action);
    EXPECT_EQ(action->missionInventory.Count(Item::PAPER), 5);
    EXPECT_EQ(run->groupInventory.Count(Item::PAPER), 10);
    EXPECT_EQ(run->excessInventory.Count(Item::PAPER), 0);
    // The leaflets act as a witness: a changed count would mean the restore pushed through the
    // excess.
    EXPECT_EQ(run->excessInventory.Count(Item::LEAFLETS),
              c.excessFull ? 10 * run->excessInventory.Size() : 0);
    EXPECT_EQ(members[1]->GetCurrentActionObject(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Inventories, NeutralCloseRestoreTest,
    ::testing::Values(RestoreCase{"partlyFilledGroup", false, false, 0},
                      RestoreCase{"partlyFilledGroupWithPaperUnpacked", false, false, 3},
                      RestoreCase{"fullGroup", true, false, 0},
                      RestoreCase{"fullGroupWithPaperUnpackedToTheExcess", true, false, 3},
                      RestoreCase{"fullGroupAndFullExcess", true, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionScreenFaultTest, leavingTheSceneWithAScreenOpenFreesTheMarkersOfTheNextScene) {
    AddMember();
    Row(Key::PRINT_FLYER);
    Open(Key::PRINT_FLYER);
    ASSERT_TRUE(MarkerServices::MissionScreenIsVisible());
    // Destroying the canvas stands for a scene change while the screen is open; the visible flag
    // is static and would otherwise stay set.
    engine::Destroy(canvas);
    world.driver.Step();
    EXPECT_FALSE(MarkerServices::MissionScreenIsVisible());

    // A counter left over by anything else is cleared when the next scene connects.
    CM_RecreationalScreen::SetMissionScreenIsVisible(true);
    BuildScreens();
    EXPECT_FALSE(MarkerServices::MissionScreenIsVisible());
    // A stale flag would make the markers ignore clicks, so a real opening is tried as well.
    Open(Key::PRINT_FLYER);
    EXPECT_TRUE(screens.action->IsVisible());
}

TEST_F(ActionScreenFaultTest, openingAnotherActionWhileShownShowsTheNewOne) {
    AddMember();
    Row(Key::PRINT_FLYER);
    Requires(Row(Key::WRITE_FLYER), Item::PAPER, 2);
    Own(Item::PAPER, 5);
    Open(Key::PRINT_FLYER);
    // Opened without closing the first screen, which is the situation the warning below reports.
    Open(Key::WRITE_FLYER);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Called outdated function"));
    EXPECT_TRUE(screens.action->IsVisible());
    EXPECT_TRUE(UI_Management::IsOpen(screens.action));
    ASSERT_NE(screens.action->currentActionObject.Get(), nullptr);
    EXPECT_EQ(screens.action->currentActionObject->actionKey, Key::WRITE_FLYER);
    EXPECT_EQ(ActionOf(Key::PRINT_FLYER), nullptr) << "the one without members was dropped";
    EXPECT_TRUE(CM_RecreationalScreen::MissionScreenIsVisible());
    screens.action->ClickCancelButton();
    // WRITE_FLYER had 2 of the 5 paper packed, and cancelling returns them.
    EXPECT_EQ(run->groupInventory.Count(Item::PAPER), 5);
    // One cancel is enough to clear the flag, so the switch from one action to the other did not
    // count as two open screens.
    EXPECT_FALSE(CM_RecreationalScreen::MissionScreenIsVisible());
}

TEST_F(ActionScreenFaultTest, aScreenWithoutAnActionObjectClosesByEveryExit) {
    AddMember();
    // The row is made locally and given straight to the screen, so no action object stands behind
    // it, as the logged error confirms.
    auto row = std::make_shared<ActionData>();
    row->actionKey = Key::PRINT_FLYER;
    using Exit = void (CM_RecreationalScreen::*)();
    // Pointers to members let the loop treat the three buttons alike. Each pass opens the screen
    // again, so an exit that left it open would show up at once.
    const Exit exits[] = {&CM_RecreationalScreen::ClickConfirmButton,
                          &CM_RecreationalScreen::ClickNeutralCloseButton,
                          &CM_RecreationalScreen::ClickCancelButton};
    for (Exit exit : exits) {
        screens.action->InitiateActionScreen(row, Marker(Key::PRINT_FLYER), false);
        ASSERT_TRUE(screens.action->IsVisible());
        EXPECT_TRUE(
            log.Contains(engine::LogLevel::Error, "NO ACTION OBJECT CREATED FOR PRINT_FLYER"));
        (screens.action->*exit)();
        EXPECT_FALSE(screens.action->IsVisible());
        EXPECT_FALSE(CM_RecreationalScreen::MissionScreenIsVisible());
    }
}

// A window of the planning group, as the group inventory is.
class PlanningWindow : public MenueBase_VOVER {
public:
    bool shown = false;
    // The priority group decides which menus give way when another opens, and this puts the window
    // in the planning group.
    PlanningWindow() { priorityGroup = kPlanningPriorityGroup; }
    bool IsVisible() const override { return shown; }
    void SetVisible(bool show) override { shown = show; }
};

// The action has no member yet and is not confirmed, so closing the screen here would lose the
// plan being made.
TEST_F(ActionScreenFaultTest, anInventoryOpenedOverAnActionBeingEditedLeavesTheScreenShown) {
    AddMember();
    Row(Key::PRINT_FLYER);
    Open(Key::PRINT_FLYER);
    auto* window = engine::GameObject::Create("Inventory")->AddComponent<PlanningWindow>();
    UI_Management::Open(window);
    EXPECT_TRUE(window->IsVisible());
    EXPECT_TRUE(screens.action->IsVisible());
}

}  // namespace

namespace {

// The group inventory as the fold-outs open and close it.
class FoldOutWindow : public engine::Behaviour, public CityMapWindow {
public:
    bool open = false;
    void Open() override { open = true; }
    void Close() override { open = false; }
};

TEST_F(ActionScreenFaultTest, confirmingARecreationalMissionFoldsTheInventoryAwayFromTheMap) {
    AddMember();
    AddMember();
    Row(Key::GO_DANCING, Type::Recreational);
    auto* window = engine::GameObject::Create("GroupInventory")->AddComponent<FoldOutWindow>();
    // Set before the fold-out manager is made and the screen opens, so that both find this window.
    UI_CityMap::instance->Inventory = engine::Ref<engine::Behaviour>(window);
    engine::GameObject::Create("FoldOuts")->AddComponent<MissionFoldOutManager>();
    Open(Key::GO_DANCING);
    // Without this check the window could have been closed all along, and the test would pass
    // without a fold-in.
    ASSERT_TRUE(window->open) << "the fold-outs open with the screen";
    screens.recreational->ClickConfirmButton();
    EXPECT_FALSE(window->open);
    // The test places nobody by hand, yet the confirmed recreational action stays.
    EXPECT_NE(ActionOf(Key::GO_DANCING), nullptr);
}

}  // namespace
