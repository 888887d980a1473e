/*
 * Checks the window that holds items the group inventory had no room for. Each test fills the
 * excess inventory, lets the city map notice it, and then pushes, trashes or drags the items while
 * comparing both inventories with what is on screen. The window and the group panel open together,
 * and once the excess is empty both close. The last test turns to the bin of the group panel and
 * what it does when hidden in the middle of a change event.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "PanelWorld.h"
#include "engine/core/Log.h"

namespace {

using Key = ItemData::ItemKey;

struct PushCase {
    const char* name;
    int excessPaper;
    // Full stacks of leaflets already in the group inventory of four slots.
    int fullGroupSlots;
    // Paper expected in the group inventory after one push; the remainder must still be in the
    // excess.
    int pushed;
    bool staysOpen;
};

void PrintTo(const PushCase& c, std::ostream* os) { *os << c.name; }

// A week that begins with items the group had no room for.
class ExcessWindowTest : public ::testing::Test {
protected:
    PanelWorld world;

    void StartWeekWith(Key item, int amount) {
        // The excess has to be filled before the check, which opens the window for what it finds
        // there.
        world.run->excessInventory.Add(item, amount);
        UI_CityMap::CheckExcessInventory();
        world.world.driver.Step();
    }
    bool WindowShown() { return world.Excess().IsVisible(); }
};

class ExcessPushTest : public ExcessWindowTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(ExcessPushTest, PushingMovesWhatFitsKeepsTheRestPackedAndClosesOnceEmpty) {
    const PushCase& c = GetParam();
    // Ten leaflets fill a slot, so 30 of them leave one of the four slots free.
    world.run->groupInventory.Add(Key::LEAFLETS, 10 * c.fullGroupSlots);
    StartWeekWith(Key::PAPER, c.excessPaper);
    ASSERT_EQ(world.run->excessInventory.Count(Key::PAPER), c.excessPaper);
    ASSERT_TRUE(UI_Management::IsOpen(&world.Excess()));
    ASSERT_TRUE(WindowShown());
    EXPECT_TRUE(world.Panel().IsVisible()) << "the group panel opens beside it";
    world.Excess().Button_PushToGroupInventory();
    EXPECT_EQ(world.run->groupInventory.Count(Key::PAPER), c.pushed);
    EXPECT_EQ(world.run->excessInventory.Count(Key::PAPER), c.excessPaper - c.pushed);
    // The push must not displace what the group already holds.
    EXPECT_EQ(world.run->groupInventory.Count(Key::LEAFLETS), 10 * c.fullGroupSlots);
    EXPECT_EQ(WindowShown(), c.staysOpen);
    EXPECT_EQ(UI_Management::IsOpen(&world.Excess()), c.staysOpen);
    EXPECT_EQ(world.Panel().IsVisible(), c.staysOpen) << "the panel folds in with it";
    if (c.staysOpen) {
        // For 15 sheets with 10 moved, the remaining 5 must lie in slot 0, both in the inventory
        // and in the item drawn for it.
        EXPECT_EQ(world.run->excessInventory.SlotAmount(0), c.excessPaper - c.pushed)
            << "the rest lies packed at the front";
        EXPECT_EQ(world.Excess().inventoryItems[0]->itemAmount, c.excessPaper - c.pushed);
    }
}

// Three full slots leave one, which takes 10 of 15 sheets. One full slot leaves three, and 15
// sheets need two of them. Four full slots leave nothing, so all 8 sheets stay and the window
// remains open.
INSTANTIATE_TEST_SUITE_P(Pushes, ExcessPushTest,
                         ::testing::Values(PushCase{"RoomForTenOfFifteen", 15, 3, 10, true},
                                           PushCase{"RoomForAll", 15, 1, 15, false},
                                           PushCase{"NoRoomAtAll", 8, 4, 0, true}),
                         [](const ::testing::TestParamInfo<PushCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ExcessWindowTest, aSecondPushAfterFreeingRoomMovesTheRestAndClosesTheWindow) {
    world.run->groupInventory.Add(Key::LEAFLETS, 30);
    StartWeekWith(Key::PAPER, 15);
    world.Excess().Button_PushToGroupInventory();
    ASSERT_TRUE(WindowShown());
    // Taking out ten leaflets frees one slot, enough for the 5 sheets the first push left behind.
    world.run->groupInventory.Remove(10, Key::LEAFLETS);
    world.Excess().Button_PushToGroupInventory();
    EXPECT_EQ(world.run->groupInventory.Count(Key::PAPER), 15);
    EXPECT_FALSE(WindowShown());
}

TEST_F(ExcessWindowTest, throwingAllAwayEmptiesTheExcessAndClosesTheWindow) {
    engine::LogCapture log;
    StartWeekWith(Key::PAPER, 6);
    // Goes through the button itself, so its wiring is tested along with the emptying.
    ASSERT_TRUE(world.world.driver.Click(std::string(PanelWorld::kMap) +
                                         "ExcessWindow/Card/Tools/TrashAll"));
    EXPECT_TRUE(log.Contains("Emptying Garbage Bin."));
    EXPECT_TRUE(world.run->excessInventory.Content().empty());
    EXPECT_FALSE(WindowShown());
    EXPECT_FALSE(world.Panel().IsVisible());
}

TEST_F(ExcessWindowTest, moneyDraggedOutOfTheWindowMovesByTenAndTheLastDragTakesTheRest) {
    StartWeekWith(Key::MONEY, 25);
    world.Settle();
    const std::string from =
        std::string(PanelWorld::kMap) + "ExcessWindow/Card/Slots/Slot0/Item/Icon";
    const std::string to = std::string(PanelWorld::kBody) + "Slot0";
    // Of 25, two drags take ten each and leave 5 in the same slot. The window has to stay open
    // until the third drag takes those 5.
    for (int expected : {10, 20}) {
        ASSERT_TRUE(world.DragTo(from, to));
        EXPECT_EQ(world.run->groupInventory.Count(Key::MONEY), expected);
        EXPECT_TRUE(WindowShown());
    }
    ASSERT_TRUE(world.DragTo(from, to));
    EXPECT_EQ(world.run->groupInventory.Count(Key::MONEY), 25);
    EXPECT_FALSE(WindowShown()) << "empty, the window closes itself";
}

TEST_F(ExcessWindowTest, aBinHiddenDuringItsInventorysEventLeavesTheItemAlone) {
    world.Panel().Open();
    world.world.driver.Step();
    StackInventory& bin = world.built.bin->GetStackInventory();
    // Closing ends the bin's own subscription, which makes room for the handler below to come
    // first in the order of calls.
    world.Panel().InstantClose();
    // Subscribed ahead of the bin, which subscribes again as the panel reopens.
    bin.ContentChanged.Subscribe([this](Key, int) { world.Panel().InstantClose(); });
    world.Panel().Open();
    world.world.driver.Step();
    ASSERT_TRUE(world.Panel().IsVisible());
    engine::LogCapture log;
    // The change event first runs the handler above, which hides the panel. The bin's handler then
    // follows within the same event and must notice that it is hidden.
    bin.Add(Key::PAPER, 1);
    EXPECT_FALSE(world.Panel().IsVisible());
    EXPECT_EQ(bin.Count(Key::PAPER), 1) << "a hidden bin destroys nothing";
    EXPECT_FALSE(log.Contains("Emptying Garbage Bin."));
}

}  // namespace
