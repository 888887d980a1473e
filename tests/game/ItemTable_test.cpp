#include <gtest/gtest.h>

#include <map>

#include "base/StackInventory.h"
#include "engine/core/Random.h"
#include "game/DataController.h"
#include "support/TestWorld.h"

namespace {

using Key = ItemData::ItemKey;

class ItemTableTest : public ::testing::Test {
protected:
    TestWorld world;
    engine::LogCapture log;

    DataController* LoadedController(const std::string& table = kItemTable) {
        world.PutDataTable("itemdata", table);
        world.AddLoader();
        DataController* controller = world.AddController();
        world.driver.Step(3);
        return controller;
    }
};

TEST_F(ItemTableTest, RowsKeepFileOrderAndParseEveryColumn) {
    DataController* controller = LoadedController();
    ASSERT_EQ(controller->allItemData.size(), 5u);
    const ItemData& leaflets = controller->allItemData[3];
    EXPECT_EQ(leaflets.itemKey, Key::LEAFLETS);
    EXPECT_EQ(leaflets.itemType, ItemData::Type::PROPAGANDA);
    EXPECT_FLOAT_EQ(leaflets.tradeValue, 1.0f);
    EXPECT_EQ(leaflets.maxStack, 10);
    EXPECT_EQ(leaflets.modifier, (ItemData::EffectivityModifier{1, 0, 2, 0}));
    EXPECT_EQ(leaflets.amount, 0);
    EXPECT_EQ(DataController::KnownItemKeys().front(), Key::NONE);
    EXPECT_EQ(StackInventory::MaxSize(Key::PAPER), 10);
}

TEST_F(ItemTableTest, BadNamesBecomeNoneWithTheirWarnings) {
    LoadedController("ItemKey,ItemType,MaxStack\nPAPER,MONEYS,10\nPAPERS,RESOURCE,10\n");
    DataController* controller = DataController::instance.Get();
    EXPECT_EQ(controller->allItemData[0].itemKey, Key::PAPER);
    EXPECT_EQ(controller->allItemData[0].itemType, ItemData::Type::NONE);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No Item found for item type MONEYS"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No Item found for item name 'PAPERS'"));
}

// Spreadsheet exports add a byte-order mark; a cell holding no number is told with its place
// and the column keeps its default.
TEST_F(ItemTableTest, AByteOrderMarkHidesNoColumnAndEachBadNumberIsToldWithItsPlace) {
    DataController* controller = LoadedController(
        "\xEF\xBB\xBFItemKey,ItemType,MaxStack,SuccessChance\nPAPER,RESOURCE,abc,NaN\n"
        "PAINT,RESOURCE,99999999999,1e999\n");
    ASSERT_EQ(controller->allItemData.size(), 2u);
    EXPECT_EQ(controller->allItemData[0].itemKey, Key::PAPER);
    EXPECT_EQ(controller->allItemData[1].itemKey, Key::PAINT);
    EXPECT_EQ(StackInventory::MaxSize(Key::PAPER), ItemData::kDefaultMaxStack);
    EXPECT_FLOAT_EQ(controller->allItemData[0].modifier.success, 0.0f);
    for (const char* place : {"itemdata.csv line 2, column MaxStack: 'abc'",
                              "itemdata.csv line 2, column SuccessChance: 'NaN'",
                              "itemdata.csv line 3, column MaxStack: '99999999999'",
                              "itemdata.csv line 3, column SuccessChance: '1e999'"})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, place)) << place;
}

TEST_F(ItemTableTest, RowWithoutAStackLimitStillHoldsItsItems) {
    DataController* controller = LoadedController(
        "ItemKey,ItemType,MaxStack\nNONE,NONE,1000\nPAINT,RESOURCE,\nBOOKS,RESOURCE,0\n");
    EXPECT_EQ(StackInventory::MaxSize(Key::PAINT), ItemData::kDefaultMaxStack);
    EXPECT_EQ(controller->groupInventory.Add(Key::PAINT, 30), 30);
    EXPECT_EQ(controller->groupInventory.Add(Key::BOOKS, 5), 5);
    EXPECT_EQ(controller->groupInventory.Count(Key::BOOKS), 5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "PAINT has no usable MaxStack"));
}

TEST_F(ItemTableTest, ATableReadDuringPlayLeavesTheRunsCountsAlone) {
    DataController* controller = LoadedController();
    controller->gameSystemData.SetSupporter(40);
    controller->groupInventory.Add(Key::MONEY, 70);
    controller->LoadData();
    EXPECT_EQ(controller->gameSystemData.Supporter(), 40);
    EXPECT_EQ(controller->groupInventory.Count(Key::MONEY), 70);
}

TEST_F(ItemTableTest, LookupOfAMissingKindLogsAndGivesNothing) {
    LoadedController();
    EXPECT_EQ(DataController::GetBaseItemData(Key::BOMB), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "DataController Instance(True): Can't find resource BOMB"));
    ASSERT_NE(DataController::GetBaseItemData(Key::PAPER), nullptr);
}

TEST_F(ItemTableTest, BalancingRoundsHalvesToEven) {
    LoadedController(
        "ItemKey,ItemType,TradeValue,MaxStack\nPAPER,RESOURCE,2,10\nMONEY,RESOURCE,1,1000\nINTEL,"
        "RESOURCE,0,10\n");
    EXPECT_EQ(ItemData::Balancing_Cost(5, Key::PAPER), 25);
    EXPECT_EQ(ItemData::Balancing_Cost(0.25f, Key::MONEY), 2);
    EXPECT_EQ(ItemData::Balancing_Cost(0, Key::PAPER), 0);
    EXPECT_EQ(ItemData::Balancing_Cost(3, Key::INTEL), 1);
    EXPECT_EQ(ItemData::Balancing_Gain(1, Key::PAPER), 10);
    EXPECT_TRUE(log.Contains("Item\tPAPER Cost for Difficulty[5]: 25\n\tTradeValue[2]"));
}

TEST_F(ItemTableTest, TradeValueReadsOnlyTheWholePart) {
    LoadedController("ItemKey,ItemType,TradeValue,MaxStack\nPAPER,RESOURCE,7.9,10\n");
    EXPECT_FLOAT_EQ(DataController::GetBaseItemData(Key::PAPER)->tradeValue, 7.0f);
}

TEST_F(ItemTableTest, InkItemChanges) {
    DataController* controller = LoadedController();
    controller->groupInventory.Add(Key::PAPER, 8);
    ItemData::ItemChangeFromInk("PAPER_5", true);
    EXPECT_EQ(controller->groupInventory.Count(Key::PAPER), 3);
    ItemData::ItemChangeFromInk("SA_UNIFORM_2", false);
    EXPECT_EQ(controller->groupInventory.Count(Key::SA_UNIFORM), 0);
}

TEST(RandomRewardTest, EveryDrawMapsToItsItem) {
    std::map<Key, int> counts;
    for (int r = 1; r <= 74; ++r) {
        engine::Random::Script({engine::Random::DrawFor(r, 1, 75)});
        ++counts[ItemData::TransformRandomItemToRegularItem()];
    }
    engine::Random::ClearScript();
    EXPECT_EQ(counts[Key::PAINT], 19);
    EXPECT_EQ(counts[Key::PAPER], 20);
    EXPECT_EQ(counts[Key::INTEL], 10);
    EXPECT_EQ(counts[Key::BOOKS], 10);
    EXPECT_EQ(counts[Key::BICYCLE], 10);
    EXPECT_EQ(counts[Key::EXPLOSIVES], 5);
}

}  // namespace
