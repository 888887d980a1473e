/*
 * Exercises the group inventory panel in a small test world, from the amount one move transfers to
 * opening, sliding, selecting, sorting, dragging and keyboard focus. The inventory of the run
 * holds the truth and the panel draws it, so most tests change the one and read the other. An open
 * panel redraws on changes, a closed one does not. Opening and closing also pass through
 * UI_Management, which keeps the list of open screens and hides the panel behind one of higher
 * priority. Since the card slides, tests let the world settle before they read positions or click.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "PanelWorld.h"
#include "base/actions/ActionObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/Tooltip.h"
#include "inventory/CM_InventoryOpener.h"
#include "planning/CM_MissionInventoryController.h"
#include "ui/MenueBase_VOVER.h"

namespace {

using Key = ItemData::ItemKey;

struct MoveCase {
    const char* name;
    Key item;
    // Amount in the group inventory before the move; zero leaves it untouched.
    int held;
    // Into the open action's mission inventory, whose action produces leaflets.
    bool intoMission;
    // Units that arrive in the target, which for money may be ten for a single move.
    int moved;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

// The open action's mission inventory beside the panel; its action produces leaflets.
struct OpenAction {
    ActionData::Ref row = std::make_shared<ActionData>();
    ActionObject* action = nullptr;
    OpenAction() {
        row->gainedItem = Key::LEAFLETS;
        action = engine::GameObject::Create("Action")->AddComponent<ActionObject>();
        // The action gets its row before the controller takes it over, so the controller does not
        // meet an action without data.
        action->actionData = row;
        engine::GameObject::Create("Mission")
            ->AddComponent<CM_MissionInventoryController>()
            ->SetActionObject(action);
    }
};

class PanelMoveTest : public ::testing::TestWithParam<MoveCase> {
protected:
    PanelWorld world;
    // Declared after the world, so its objects are created once the world stands and the struct
    // goes before the world does.
    OpenAction open;
    // A plain inventory that belongs to no action, so the rule about an action's own product does
    // not apply to it.
    StackInventory elsewhere;
};

TEST_P(PanelMoveTest, OneMoveIsTenMoneyOrOneOfAnythingAndNeverTheActionsOwnProduct) {
    const MoveCase& c = GetParam();
    if (c.held > 0) world.run->groupInventory.Add(c.item, c.held);
    StackInventory& target = c.intoMission ? open.action->missionInventory : elsewhere;
    // The 1 asks for one move, not one unit. The return value counts units, so one move of money
    // from 25 gives 10.
    EXPECT_EQ(world.Panel().Shift(target, c.item, 1), c.moved);
    EXPECT_EQ(target.Count(c.item), c.moved);
    EXPECT_EQ(world.run->groupInventory.Count(c.item), c.held - c.moved);
}

// Money goes by ten or, below ten, by what is left: 25 gives 10 and 7 gives 7. Leaflets move one
// at a time to the plain inventory but not at all into the action that produces them, while paper
// may enter that action.
INSTANTIATE_TEST_SUITE_P(
    Moves, PanelMoveTest,
    ::testing::Values(MoveCase{"MoneyStepsByTen", Key::MONEY, 25, false, 10},
                      MoveCase{"MoneyBelowTenMovesTheRest", Key::MONEY, 7, true, 7},
                      MoveCase{"LeafletsOneAtATimeElsewhere", Key::LEAFLETS, 5, false, 1},
                      MoveCase{"TheProductIntoItsOwnAction", Key::LEAFLETS, 5, true, 0},
                      MoveCase{"AnotherItemIntoTheAction", Key::PAPER, 5, true, 1},
                      MoveCase{"NothingHeld", Key::PAPER, 0, false, 0}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

// A screen above the planning group, such as a dialog over the map.
class HigherScreen : public MenueBase_VOVER {
public:
    // The number has to exceed the planning group's, or opening this screen would not hide the
    // panel.
    HigherScreen() { priorityGroup = kPlanningPriorityGroup + 10; }
    bool shown = false;
    bool IsVisible() const override { return shown; }
    void SetVisible(bool show) override { shown = show; }
};

class InventoryPanelTest : public ::testing::Test {
protected:
    PanelWorld world;

    engine::RectTransform& Card() { return *world.Panel().opener->movedCard.Get(); }
    // The open card lies to the left of its anchor by its own width plus the offset. A width of
    // 400 and an offset of 20 would give -420.
    float OpenX() {
        const CM_InventoryOpener& opener = *world.Panel().opener.Get();
        return -(Card().SizeDelta().x + opener.openXOffset);
    }
    // The second part is appended as it stands, so it must bring its own leading slash, as in
    // "/Item/Icon".
    std::string Path(int slot, const std::string& below = "") {
        return std::string(PanelWorld::kBody) + "Slot" + std::to_string(slot) + below;
    }
};

TEST_F(InventoryPanelTest, theInventoryKeyOpensThePanelWhichSlidesInAndEscapeClosesItAgain) {
    engine::GameObject::Create("Input")->AddComponent<UserInput>();
    world.run->groupInventory.Add(Key::PAPER, 3);
    world.world.driver.PressKey(engine::KeyCode::I);
    world.world.driver.Step();
    ASSERT_TRUE(world.Panel().IsVisible());
    EXPECT_TRUE(UI_Management::IsOpen(&world.Panel()));
    EXPECT_TRUE(world.Panel().opener->Sliding());
    EXPECT_FALSE(world.Panel().opener->openingButton->Interactable()) << "no tab press mid-slide";
    world.Settle();
    EXPECT_FLOAT_EQ(Card().AnchoredPosition().x, OpenX());
    EXPECT_TRUE(world.Panel().opener->openingButton->Interactable());
    EXPECT_EQ(world.Panel().inventoryItems.front()->itemAmount, 3) << "drawn as it opened";
    world.run->groupInventory.Add(Key::PAPER, 2);
    EXPECT_EQ(world.Panel().inventoryItems.front()->itemAmount, 5) << "and redrawn on a change";

    world.world.driver.PressKey(engine::KeyCode::Escape);
    world.world.driver.Step();
    EXPECT_FALSE(world.Panel().IsVisible());
    EXPECT_FALSE(UI_Management::IsOpen(&world.Panel()));
    world.Settle();
    EXPECT_FLOAT_EQ(Card().AnchoredPosition().x, world.Panel().opener->closedXOffset);
    // The inventory now holds 6 sheets, yet the drawn item keeps the 5 from before the close.
    world.run->groupInventory.Add(Key::PAPER, 1);
    EXPECT_EQ(world.Panel().inventoryItems.front()->itemAmount, 5) << "closed, it stops listening";
}

TEST_F(InventoryPanelTest, anInstantCloseStopsTheSlideSoTheCardStaysClosed) {
    world.Panel().Open();
    world.world.driver.Step();
    // The close has to interrupt a slide that is really under way. Settling afterwards gives a
    // slide left running the time to move the card, which the position check would reveal.
    ASSERT_TRUE(world.Panel().opener->Sliding());
    world.Panel().InstantClose();
    world.Settle();
    EXPECT_FLOAT_EQ(Card().AnchoredPosition().x, world.Panel().opener->closedXOffset);
    EXPECT_FALSE(world.Panel().IsVisible());
    EXPECT_FALSE(UI_Management::IsOpen(&world.Panel()));
    EXPECT_TRUE(world.Panel().opener->openingButton->Interactable());
}

TEST_F(InventoryPanelTest, openingAgainBehindAHigherScreenKeepsItHiddenAndOneCloseIsEnough) {
    auto* higher = engine::GameObject::Create("Dialog")->AddComponent<HigherScreen>();
    world.Panel().Open();
    UI_Management::Open(higher);
    ASSERT_FALSE(world.Panel().IsVisible());
    // Opening a second time must neither show the panel nor enter it twice. The count stays at 2,
    // for panel and dialog, and so a single close later brings it to 0.
    world.Panel().Open();
    EXPECT_FALSE(world.Panel().IsVisible()) << "no ghost over the higher screen";
    EXPECT_EQ(UI_Management::OpenMenuCount(), 2);
    UI_Management::Close(higher);
    EXPECT_TRUE(world.Panel().IsVisible()) << "back once the higher screen closed";
    world.Panel().Close();
    EXPECT_FALSE(world.Panel().IsVisible());
    EXPECT_EQ(UI_Management::OpenMenuCount(), 0);
}

TEST_F(InventoryPanelTest, aClickedSlotShowsItsNameAndDescriptionAndAMissingTextNoId) {
    Tooltip::descriptions["Item_PAPER"] = "Plain sheets for the press.";
    // The table is static and may hold this row already; the test needs it to be absent.
    Tooltip::descriptions.erase("Item_LEAFLETS");
    // Paper goes in first and takes slot 0, leaflets take slot 1. The clicks below rely on that
    // order.
    world.run->groupInventory.Add(Key::PAPER, 3);
    world.run->groupInventory.Add(Key::LEAFLETS, 2);
    world.Panel().Open();
    world.Settle();
    engine::LogCapture log;
    ASSERT_TRUE(world.world.driver.Click(Path(0)));
    // Compared with the slot's own label, so the test does not depend on the wording of the item's
    // name.
    EXPECT_EQ(world.Panel().infoTitle->GetText(),
              world.Panel().inventoryItems[0]->itemText->GetText());
    EXPECT_FALSE(world.Panel().infoTitle->GetText().empty());
    EXPECT_EQ(world.Panel().infoDescription->GetText(), "Plain sheets for the press.");
    ASSERT_TRUE(world.world.driver.Click(Path(1)));
    EXPECT_EQ(world.Panel().infoDescription->GetText(), "");
    EXPECT_TRUE(log.Contains("no description \"Item_LEAFLETS\""));
    ASSERT_TRUE(world.world.driver.Click(Path(3)));
    EXPECT_EQ(world.Panel().infoTitle->GetText(), "") << "an empty slot clears the area";
    EXPECT_EQ(world.Panel().infoDescription->GetText(), "");
}

TEST_F(InventoryPanelTest, sortingPacksTheStacksAndRedrawsThePanel) {
    // The arguments are slot, amount and item. The stacks of 4 and 3 fit together in one, so
    // sorting leaves 7 in slot 0 and nothing in slot 2.
    world.run->groupInventory.AddToSlot(2, 4, Key::PAPER);
    world.run->groupInventory.AddToSlot(3, 3, Key::PAPER);
    world.Panel().Open();
    world.Settle();
    ASSERT_TRUE(
        world.world.driver.Click(std::string(PanelWorld::kMap) + "GroupInventory/Root/Tools/Sort"));
    EXPECT_EQ(world.Panel().inventoryItems[0]->itemKey, Key::PAPER);
    EXPECT_EQ(world.Panel().inventoryItems[0]->itemAmount, 7);
    EXPECT_EQ(world.Panel().inventoryItems[2]->itemKey, Key::NONE);
}

TEST_F(InventoryPanelTest, anItemDraggedOntoTheBinIsGoneAndOntoAnEmptySlotMovesThere) {
    world.run->groupInventory.Add(Key::PAPER, 3);
    world.run->groupInventory.Add(Key::MONEY, 25);
    world.Panel().Open();
    world.Settle();
    const std::string bin = std::string(PanelWorld::kMap) + "GroupInventory/Root/Tools/Discard/Bin";
    // One drag onto the bin costs one sheet of paper, 3 to 2, but ten of the money, 25 to 15. The
    // bin's own inventory must be empty afterwards, as it does not keep what it receives.
    ASSERT_TRUE(world.DragTo(Path(0, "/Item/Icon"), bin));
    EXPECT_EQ(world.run->groupInventory.Count(Key::PAPER), 2);
    ASSERT_TRUE(world.DragTo(Path(1, "/Item/Icon"), bin));
    EXPECT_EQ(world.run->groupInventory.Count(Key::MONEY), 15) << "money goes by ten";
    EXPECT_TRUE(world.built.bin->GetStackInventory().Content().empty());
    // Within the same inventory a drag takes the whole stack, both remaining sheets, and leaves
    // slot 0 empty.
    ASSERT_TRUE(world.DragTo(Path(0, "/Item/Icon"), Path(3)));
    EXPECT_EQ(world.run->groupInventory.SlotKey(3), Key::PAPER);
    EXPECT_EQ(world.run->groupInventory.SlotAmount(3), 2);
    EXPECT_EQ(world.run->groupInventory.SlotKey(0), Key::NONE);
    EXPECT_EQ(world.Panel().inventoryItems[3]->itemAmount, 2);
}

TEST_F(InventoryPanelTest, tabAndTheArrowsWalkTheSlotsWithAVisibleFrameAndReturnReadsOne) {
    Tooltip::descriptions["Item_LEAFLETS"] = "Sheets for the letterboxes.";
    world.run->groupInventory.AddToSlot(1, 2, Key::LEAFLETS);
    world.Panel().Open();
    world.Settle();
    auto frameShown = [&](int slot) {
        return world.Panel().focusFrames[static_cast<size_t>(slot)]->ActiveSelf();
    };
    const int slots = static_cast<int>(world.Panel().focusFrames.size());
    // There is one frame for each slot, so a slot number can serve as the index of its frame.
    ASSERT_EQ(slots, world.run->groupInventory.Size());
    world.world.driver.PressKey(engine::KeyCode::Tab);
    world.world.driver.Step();
    EXPECT_EQ(world.Panel().FocusedSlot(), 0);
    EXPECT_TRUE(frameShown(0));
    world.world.driver.PressKey(engine::KeyCode::RightArrow);
    world.world.driver.Step();
    EXPECT_EQ(world.Panel().FocusedSlot(), 1);
    EXPECT_FALSE(frameShown(0));
    EXPECT_TRUE(frameShown(1));
    world.world.driver.PressKey(engine::KeyCode::Return);
    world.world.driver.Step();
    EXPECT_EQ(world.Panel().infoDescription->GetText(), "Sheets for the letterboxes.");
    // From slot 1 the first step reaches slot 0 and the second goes past the start to the last
    // slot.
    for (int i = 0; i < 2; ++i) {
        world.world.driver.PressKey(engine::KeyCode::LeftArrow);
        world.world.driver.Step();
    }
    EXPECT_EQ(world.Panel().FocusedSlot(), slots - 1) << "the walk wraps round";
    world.Panel().Close();
    EXPECT_FALSE(frameShown(slots - 1)) << "no frame left behind on a closed panel";
}

}  // namespace
