#include "base/StackInventory.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/DataController.h"
#include "support/TestWorld.h"

namespace {

using Key = ItemData::ItemKey;

// Kinds with small stacks, registered without a controller so each row is a plain fixture.
class StackInventoryTest : public ::testing::Test {
protected:
    std::vector<std::pair<Key, int>> events;
    engine::LogCapture log;

    void SetUp() override {
        engine::Log::SetEcho(false);
        for (auto [key, stack] :
             {std::pair{Key::PAPER, 10}, std::pair{Key::PAINT, 10}, std::pair{Key::BOOKS, 5}}) {
            ItemData row;
            row.itemKey = key;
            row.maxStack = stack;
            StackInventory::InitialiseStackSize(row);
        }
    }

    void Watch(StackInventory& inventory) {
        inventory.ContentChanged.Subscribe(
            [this](Key key, int change) { events.emplace_back(key, change); });
    }

    static std::vector<std::pair<Key, int>> Row(const StackInventory& inventory) {
        std::vector<std::pair<Key, int>> row;
        for (const ItemData& slot : inventory.slots) row.emplace_back(slot.itemKey, slot.amount);
        return row;
    }
};

TEST_F(StackInventoryTest, AddingFillsSlotsFromTheFrontAndRaisesOnce) {
    StackInventory inventory;
    Watch(inventory);
    EXPECT_EQ(inventory.Add(Key::PAPER, 25), 25);
    EXPECT_EQ(Row(inventory),
              (std::vector<std::pair<Key, int>>{
                  {Key::PAPER, 10}, {Key::PAPER, 10}, {Key::PAPER, 5}, {Key::NONE, 0}}));
    EXPECT_EQ(events, (std::vector<std::pair<Key, int>>{{Key::PAPER, 25}}));
}

TEST_F(StackInventoryTest, TopUpComesBeforeANewStack) {
    StackInventory inventory;
    inventory.AddToSlot(2, 7, Key::PAPER);
    inventory.Add(Key::PAPER, 5);
    EXPECT_EQ(inventory.SlotAmount(2), 10);
    EXPECT_EQ(inventory.SlotKey(0), Key::PAPER);
    EXPECT_EQ(inventory.SlotAmount(0), 2);
}

TEST_F(StackInventoryTest, OverflowOutsideTheGroupInventoryIsDroppedWithALogLine) {
    StackInventory mission;
    EXPECT_EQ(mission.Add(Key::BOOKS, 23), 20);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Info, "Inventory: tried to add excess \"BOOKS\" \"3\"."));
}

TEST_F(StackInventoryTest, TheGroupInventoryOverflowsIntoTheExcessInventory) {
    TestWorld world;
    DataController* controller = world.AddController();
    std::vector<int> groupEvents, excessEvents;
    controller->groupInventory.ContentChanged.Subscribe(
        [&](Key, int c) { groupEvents.push_back(c); });
    controller->excessInventory.ContentChanged.Subscribe(
        [&](Key, int c) { excessEvents.push_back(c); });
    controller->groupInventory.Add(Key::BOOKS, 20);
    EXPECT_EQ(controller->groupInventory.Add(Key::BOOKS, 3), 3);
    EXPECT_EQ(controller->excessInventory.Count(Key::BOOKS), 3);
    EXPECT_EQ(groupEvents, (std::vector<int>{20, 3}));
    EXPECT_EQ(excessEvents, (std::vector<int>{3}));
    controller->excessInventory.Add(Key::BOOKS, 17);
    log.Clear();
    EXPECT_EQ(controller->groupInventory.Add(Key::BOOKS, 3), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Info), 2u);
}

TEST_F(StackInventoryTest, RemovalEmptiesTheLastSlotsFirst) {
    StackInventory inventory;
    inventory.Add(Key::PAPER, 20);
    Watch(inventory);
    EXPECT_EQ(inventory.Remove(12, Key::PAPER), -12);
    EXPECT_EQ(inventory.SlotAmount(0), 8);
    EXPECT_EQ(inventory.SlotKey(1), Key::NONE);
    EXPECT_EQ(events, (std::vector<std::pair<Key, int>>{{Key::PAPER, -12}}));
    EXPECT_EQ(inventory.Remove(-50, Key::PAPER), -8);
    EXPECT_EQ(inventory.Remove(1, Key::PAPER), 0);
}

TEST_F(StackInventoryTest, ChangeByZeroDoesNothing) {
    StackInventory inventory;
    Watch(inventory);
    EXPECT_EQ(inventory.ChangeBy(0, Key::PAPER), 0);
    EXPECT_EQ(inventory.ChangeBy(4, Key::PAPER), 4);
    EXPECT_EQ(inventory.ChangeBy(-6, Key::PAPER), -4);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(StackInventoryTest, ShiftIsCappedByTheTargetsRoom) {
    StackInventory source, target;
    source.Add(Key::PAPER, 10);
    target.Add(Key::PAINT, 30);
    target.Add(Key::PAPER, 6);
    EXPECT_EQ(target.SpaceFor(Key::PAPER), 4);
    EXPECT_EQ(source.Shift(target, Key::PAPER, 10), 4);
    EXPECT_EQ(source.Count(Key::PAPER), 6);
    EXPECT_EQ(target.Count(Key::PAPER), 10);
}

TEST_F(StackInventoryTest, SlotShiftNeedsAnEmptyOrMatchingTarget) {
    StackInventory source, target;
    source.AddToSlot(0, 5, Key::PAPER);
    target.AddToSlot(1, 3, Key::PAINT);
    EXPECT_EQ(source.Shift(target, 0, 1, 5), 0);
    EXPECT_EQ(source.Shift(target, 0, 2, 5), 5);
    EXPECT_EQ(target.SlotKey(2), Key::PAPER);
    EXPECT_EQ(source.SlotKey(0), Key::NONE);
    EXPECT_EQ(source.Shift(target, 0, 3, 5), 0);
}

TEST_F(StackInventoryTest, AddToSlotRespectsKindAndRoom) {
    StackInventory inventory;
    EXPECT_EQ(inventory.AddToSlot(1, 0, Key::PAPER), 0);
    EXPECT_EQ(inventory.AddToSlot(1, 14, Key::PAPER), 10);
    EXPECT_EQ(inventory.AddToSlot(1, 1, Key::PAINT), 0);
    EXPECT_EQ(inventory.RemoveFromSlot(1, 3, Key::PAINT), 0);
    EXPECT_EQ(inventory.RemoveFromSlot(1, -30, Key::PAPER), -10);
    EXPECT_EQ(inventory.SlotKey(1), Key::NONE);
}

TEST_F(StackInventoryTest, SwapMergesSameKindsAndExchangesOthers) {
    StackInventory inventory;
    inventory.AddToSlot(0, 8, Key::PAPER);
    inventory.AddToSlot(1, 6, Key::PAPER);
    inventory.AddToSlot(2, 3, Key::PAINT);
    Watch(inventory);
    inventory.SwapSlots(0, 1);
    EXPECT_EQ(inventory.SlotAmount(0), 4);
    EXPECT_EQ(inventory.SlotAmount(1), 10);
    inventory.SwapSlots(1, 2);
    EXPECT_EQ(inventory.SlotKey(1), Key::PAINT);
    EXPECT_EQ(inventory.SlotKey(2), Key::PAPER);
    inventory.SwapSlots(3, 3);
    EXPECT_EQ(events.size(), 3u);
    EXPECT_EQ(events.back(), (std::pair{Key::NONE, 0}));
}

TEST_F(StackInventoryTest, SwappingASlotWithItselfKeepsItsStack) {
    StackInventory inventory;
    inventory.AddToSlot(0, 8, Key::PAPER);
    inventory.SwapSlots(0, 0);
    EXPECT_EQ(inventory.SlotAmount(0), 8);
    EXPECT_EQ(inventory.Count(Key::PAPER), 8);
}

TEST_F(StackInventoryTest, SortMergesPacksAndKeepsTheFirstModifier) {
    StackInventory inventory;
    inventory.AddToSlot(0, 3, Key::PAPER);
    inventory.AddToSlot(1, 5, Key::BOOKS);
    inventory.AddToSlot(2, 9, Key::PAPER);
    inventory.slots[0].modifier = {1, 2, 3, 4};
    inventory.slots[2].modifier = {9, 9, 9, 9};
    Watch(inventory);
    inventory.Sort();
    EXPECT_EQ(Row(inventory),
              (std::vector<std::pair<Key, int>>{
                  {Key::PAPER, 10}, {Key::PAPER, 2}, {Key::BOOKS, 5}, {Key::NONE, 0}}));
    EXPECT_EQ(inventory.slots[0].modifier, (ItemData::EffectivityModifier{1, 2, 3, 4}));
    EXPECT_EQ(inventory.slots[1].modifier, (ItemData::EffectivityModifier{1, 2, 3, 4}));
    EXPECT_EQ(events, (std::vector<std::pair<Key, int>>{{Key::NONE, 0}}));
    EXPECT_TRUE(inventory.send_ContentChanged);
}

TEST_F(StackInventoryTest, ContentKeepsFirstAppearanceOrderAndReloadsPacked) {
    StackInventory inventory;
    EXPECT_TRUE(inventory.Content().empty());
    inventory.AddToSlot(1, 4, Key::PAPER);
    inventory.AddToSlot(2, 2, Key::PAINT);
    inventory.AddToSlot(3, 6, Key::PAPER);
    auto content = inventory.Content();
    EXPECT_EQ(content, (StackInventory::ContentList{{Key::PAPER, 10}, {Key::PAINT, 2}}));
    StackInventory loaded;
    for (const auto& [key, total] : content) loaded.Add(key, total);
    EXPECT_EQ(Row(loaded), (std::vector<std::pair<Key, int>>{
                               {Key::PAPER, 10}, {Key::PAINT, 2}, {Key::NONE, 0}, {Key::NONE, 0}}));
}

TEST_F(StackInventoryTest, ClearEmptiesEveryone) {
    StackInventory inventory;
    inventory.Add(Key::PAPER, 15);
    Watch(inventory);
    inventory.Clear();
    EXPECT_EQ(inventory.Count(Key::PAPER), 0);
    EXPECT_EQ(events, (std::vector<std::pair<Key, int>>{{Key::NONE, 0}}));
}

}  // namespace
