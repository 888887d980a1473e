#include <gtest/gtest.h>

#include <string>

#include "base/IInventoryController.h"
#include "base/StackInventory.h"
#include "engine/core/Log.h"

namespace {

using Key = ItemData::ItemKey;

class Window : public IInventoryController {
public:
    StackInventory own;
    StackInventory& GetStackInventory() override { return own; }
};

class InventoryControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        for (auto [key, stack] : {std::pair{Key::MONEY, 1000}, std::pair{Key::PAPER, 10}}) {
            ItemData row;
            row.itemKey = key;
            row.maxStack = stack;
            StackInventory::InitialiseStackSize(row);
        }
    }
};

struct MoveCase {
    const char* name;
    Key item;
    int held;
    int multiplier;
    int expected;
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

const MoveCase kMoves[] = {
    {"oneMoveOfMoneyIsTen", Key::MONEY, 35, 1, 10},
    {"threeMovesOfMoneyAreThirty", Key::MONEY, 35, 3, 30},
    {"moneyIsCappedAtWhatIsHeld", Key::MONEY, 7, 1, 7},
    {"oneMoveOfAnythingElseIsOne", Key::PAPER, 5, 1, 1},
    {"otherItemsAreCappedAtWhatIsHeld", Key::PAPER, 2, 4, 2},
    {"nothingHeldMovesNothing", Key::PAPER, 0, 1, 0},
    {"aNegativeMultiplierMovesNothing", Key::MONEY, 35, -1, 0},
};

class MultiplierToActualTest : public InventoryControllerTest,
                               public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MultiplierToActualTest, TurnsMovesIntoAmounts) {
    const MoveCase& c = GetParam();
    Window window;
    if (c.held > 0) window.own.Add(c.item, c.held);
    EXPECT_EQ(window.MultiplierToActual(c.item, c.multiplier), c.expected);
    StackInventory target;
    EXPECT_EQ(window.Shift(target, c.item, c.multiplier), c.expected);
    EXPECT_EQ(target.Count(c.item), c.expected);
    EXPECT_EQ(window.own.Count(c.item), c.held - c.expected);
}

INSTANTIATE_TEST_SUITE_P(Moves, MultiplierToActualTest, ::testing::ValuesIn(kMoves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InventoryControllerTest, aSlotOutsideTheRowMovesNothing) {
    Window window;
    window.own.AddToSlot(0, 30, Key::MONEY);
    StackInventory target;
    for (int slot : {-1, 4, 100}) {
        EXPECT_EQ(window.Shift(target, slot, 0, 1), 0) << slot;
        EXPECT_EQ(window.Shift(target, 0, slot, 1), 0) << slot;
    }
    EXPECT_EQ(window.own.Count(Key::MONEY), 30);
    EXPECT_EQ(window.Shift(target, 0, 2, 1), 10);
    EXPECT_EQ(target.SlotAmount(2), 10);
}

TEST_F(InventoryControllerTest, aSlotShiftWhoseTargetTakesLessPutsTheRestBack) {
    Window window;
    window.own.AddToSlot(0, 8, Key::PAPER);
    StackInventory target;
    target.AddToSlot(1, 1, Key::PAPER);
    // The target slot keeps its own stack limit, lower than the source's.
    target.slots[1].maxStack = 3;
    EXPECT_EQ(window.own.Shift(target, 0, 1, 5), 2);
    EXPECT_EQ(target.SlotAmount(1), 3);
    EXPECT_EQ(window.own.SlotAmount(0), 6);
    EXPECT_EQ(window.own.Count(Key::PAPER) + target.Count(Key::PAPER), 9);
}

TEST_F(InventoryControllerTest, swapSlotsWorksOnTheWindowsOwnRow) {
    Window window;
    window.own.AddToSlot(0, 4, Key::PAPER);
    window.SwapSlots(0, 3);
    EXPECT_EQ(window.own.SlotKey(3), Key::PAPER);
    EXPECT_EQ(window.own.SlotKey(0), Key::NONE);
}

}  // namespace
