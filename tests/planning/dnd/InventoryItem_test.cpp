/*
 * Tests the inventory item widget from three sides: how it capitalises names, what it shows for a
 * slot, and how its buttons move stacks between the group and a mission. The first two are tables
 * of inputs and expected results, the third is one sequence of moves in which each count follows
 * from the one before. Icons are read from real files that the fixture writes, and the transfer
 * works through static hooks, so both need cleaning up between tests.
 */
#include "interface/InventoryItem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "base/IInventoryController.h"
#include "base/StackInventory.h"
#include "engine/core/GameObject.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/IconManager.h"
#include "support/TestWorld.h"

namespace {

struct CapitalCase {
    const char* name;
    std::string text;
    // Includes the blank that the function puts after each word, the last one too.
    std::string expected;
};

void PrintTo(const CapitalCase& c, std::ostream* os) { *os << c.name; }

class CapitalisationTest : public ::testing::TestWithParam<CapitalCase> {};

TEST_P(CapitalisationTest, EveryWordBetweenBlanksStartsUpperCase) {
    EXPECT_EQ(InventoryItem::SetFirstLetterUpperCase(GetParam().text), GetParam().expected);
}

// The text is split at blanks and each piece is written back with a blank behind it. So "a  b"
// gives "A", an empty piece and "B", which joins to "A  B ", and an empty text is one empty piece
// and becomes a single blank. Tabs and hyphens don't start a new word, and letters after the first
// keep their case. The other scripts make sure that whole characters are raised and not single
// bytes, and that characters without case pass unchanged.
INSTANTIATE_TEST_SUITE_P(
    Words, CapitalisationTest,
    ::testing::Values(CapitalCase{"OneWord", "money", "Money "},
                      CapitalCase{"TwoWords", "fake passport", "Fake Passport "},
                      CapitalCase{"Empty", "", " "}, CapitalCase{"DoubleBlank", "a  b", "A  B "},
                      CapitalCase{"LeadingBlank", " x", " X "},
                      CapitalCase{"TabDoesNotSplit", "red\tpaint", "Red\tpaint "},
                      CapitalCase{"RestKeepsItsCase", "sA-uNIFORM", "SA-uNIFORM "},
                      CapitalCase{"German", "ärztliche übungsmappe", "Ärztliche Übungsmappe "},
                      CapitalCase{"Russian", "фальшивый паспорт", "Фальшивый Паспорт "},
                      CapitalCase{"JapaneseUnchanged", "偽造 パスポート", "偽造 パスポート "},
                      CapitalCase{"FullWidthLatin", "ｒａｄｉｏ", "Ｒａｄｉｏ "}),
    [](const ::testing::TestParamInfo<CapitalCase>& info) { return std::string(info.param.name); });

// Writes a minimal picture to the folder the icon manager reads from, creating the folder if
// needed. An existing file of that name is overwritten, so repeated set-ups give the same result.
void PutIcon(const std::string& name) {
    const std::string file = engine::Paths::ResourcesPath() + "/" +
                             std::string(IconManager::kFolder) + "/" + name + ".svg";
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and can be loaded right after.
    std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>";
}

struct SlotCase {
    const char* name;
    ItemData::ItemKey key;
    int amount;
    bool badge;
    // Compared only when the badge is expected to be visible.
    std::string badgeText;
    std::string picture;  // empty: the icon is hidden
};

void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.name; }

class InventoryItemTest : public ::testing::TestWithParam<SlotCase> {
protected:
    // Starts by dropping icons loaded earlier, so the widget looks them up again after the files
    // are written. The widget's parts are then built by hand as children of one slot object.
    void SetUp() override {
        engine::Resources::UnloadUnusedAssets();
        IconManager::Clear();
        // Money and the fallback get a file but paper doesn't, which is what the fallback case in
        // the table depends on.
        PutIcon("MONEY_icon");
        PutIcon(std::string(InventoryItem::kFallbackIcon));
        root = engine::RectTransform::CreateObject("Slot", nullptr);
        widget = root->gameObject().AddComponent<InventoryItem>();
        auto* icon = engine::RectTransform::CreateObject("Icon", &root->gameObject());
        widget->itemIcon =
            engine::Ref<engine::Image>(icon->gameObject().AddComponent<engine::Image>());
        // The badge object holds the amount text itself, so hiding the badge hides the number with
        // it.
        auto* badge = engine::RectTransform::CreateObject("Badge", &root->gameObject());
        widget->amountDisplay = engine::Ref<engine::GameObject>(&badge->gameObject());
        widget->amountText =
            engine::Ref<engine::Text>(badge->gameObject().AddComponent<engine::Text>());
        auto* name = engine::RectTransform::CreateObject("Name", &root->gameObject());
        widget->itemText =
            engine::Ref<engine::Text>(name->gameObject().AddComponent<engine::Text>());
    }
    void TearDown() override {
        IconManager::Clear();
        engine::Resources::UnloadUnusedAssets();
    }

    TestWorld world;
    engine::RectTransform* root = nullptr;
    InventoryItem* widget = nullptr;
};

// Sets the slot contents first and then redraws, since the checks are about what UpdateItem makes
// of the two fields. An expected picture stands for a filled slot, so it also decides whether the
// name is visible.
TEST_P(InventoryItemTest, RedrawShowsBadgeIconAndNameOfTheSlot) {
    const SlotCase& c = GetParam();
    widget->itemKey = c.key;
    widget->itemAmount = c.amount;
    widget->UpdateItem();
    EXPECT_EQ(widget->amountDisplay->ActiveSelf(), c.badge);
    if (c.badge) {
        EXPECT_EQ(widget->amountText->GetText(), c.badgeText);
    }
    engine::Image& icon = *widget->itemIcon;
    EXPECT_EQ(icon.gameObject().ActiveSelf(), !c.picture.empty());
    if (!c.picture.empty()) {
        // Fatal, because the next check reads the picture's name through this pointer.
        ASSERT_NE(icon.VectorImage(), nullptr);
        // Looks for the icon name as a part, so the picture's name may contain more than that.
        EXPECT_NE(icon.VectorImage()->Name().find(c.picture), std::string::npos)
            << icon.VectorImage()->Name();
    }
    EXPECT_EQ(widget->itemText->gameObject().ActiveSelf(), !c.picture.empty());
}

// The badge begins at an amount of two; a single item shows its icon and name without a number.
// Either a key of NONE or an amount of zero makes the slot empty, so paper with amount 0 hides its
// icon and name as well.
INSTANTIATE_TEST_SUITE_P(
    Slots, InventoryItemTest,
    ::testing::Values(
        SlotCase{"OneShowsNoBadge", ItemData::ItemKey::MONEY, 1, false, "", "MONEY_icon"},
        SlotCase{"TwoShowTheBadge", ItemData::ItemKey::MONEY, 2, true, "2", "MONEY_icon"},
        SlotCase{"NoIconFallsBack", ItemData::ItemKey::PAPER, 3, true, "3", "RANDOM_icon"},
        SlotCase{"EmptySlotHidesAll", ItemData::ItemKey::NONE, 0, false, "", ""},
        SlotCase{"NoAmountHidesAll", ItemData::ItemKey::PAPER, 0, false, "", ""}),
    [](const ::testing::TestParamInfo<SlotCase>& info) { return std::string(info.param.name); });

// The group inventory and a mission's inventory, each behind its panel's controller.
class Panel : public engine::Behaviour, public IInventoryController {
public:
    // Not owned, and has to be set before the widget asks for the inventory, because the getter
    // dereferences it.
    StackInventory* inventory = nullptr;
    StackInventory& GetStackInventory() override { return *inventory; }
};

// Money moves in steps of ten. The first move takes the group from 14 to 4 and the mission to 10;
// the second finds less than a step and moves the remaining 4. During touch input nothing moves.
// One step back then leaves 10 in the group and 4 in the mission.
TEST(InventoryItemTransfer, ButtonsMoveOneStepBetweenGroupAndMissionExceptByTouch) {
    TestWorld world;
    DataController* run = world.AddController();
    ItemData money;
    money.itemKey = ItemData::ItemKey::MONEY;
    // Set before the inventories are filled, and far above the 14 used here, so the stack limit
    // has no part in the counts.
    money.maxStack = 1000;
    StackInventory::InitialiseStackSize(money);
    StackInventory mission(4);
    run->groupInventory.Clear();
    run->groupInventory.Add(ItemData::ItemKey::MONEY, 14);
    // Captures the local mission inventory by reference, so the hook must not outlive this test.
    InventoryItem::hooks.packIntoMission = [&mission](IInventoryController& from,
                                                      ItemData::ItemKey item) {
        return from.Shift(mission, item, 1);
    };
    bool touch = false;
    // Also by reference: changing the local flag later switches the input mode without installing
    // the hook again.
    InventoryItem::hooks.touchInput = [&touch] { return touch; };
    auto* groupPanel = engine::GameObject::Create("Group")->AddComponent<Panel>();
    groupPanel->inventory = &run->groupInventory;
    auto* missionPanel = engine::GameObject::Create("Mission")->AddComponent<Panel>();
    missionPanel->inventory = &mission;
    // The widgets sit below their panels and are given no inventory directly; the controller is
    // found through the parent.
    auto* inGroup = engine::GameObject::Create("Widget", &groupPanel->gameObject())
                        ->AddComponent<InventoryItem>();
    auto* inMission = engine::GameObject::Create("Widget", &missionPanel->gameObject())
                          ->AddComponent<InventoryItem>();
    inGroup->itemKey = inMission->itemKey = ItemData::ItemKey::MONEY;

    inGroup->MoveContainedItem();
    EXPECT_EQ(run->groupInventory.Count(ItemData::ItemKey::MONEY), 4);
    EXPECT_EQ(mission.Count(ItemData::ItemKey::MONEY), 10);
    inGroup->MoveContainedItem();
    EXPECT_EQ(run->groupInventory.Count(ItemData::ItemKey::MONEY), 0);
    EXPECT_EQ(mission.Count(ItemData::ItemKey::MONEY), 14);
    // Both the button handler and the general move are tried, and neither may change the counts.
    touch = true;
    inMission->Button_ToGroupInventory();
    inMission->MoveContainedItem();
    EXPECT_EQ(mission.Count(ItemData::ItemKey::MONEY), 14);
    touch = false;
    // The hook above shifts only into the mission, so this move back to the group can't come from
    // it.
    inMission->MoveContainedItem();
    EXPECT_EQ(run->groupInventory.Count(ItemData::ItemKey::MONEY), 10);
    EXPECT_EQ(mission.Count(ItemData::ItemKey::MONEY), 4);
    // The hooks refer to local variables that end with this test. The checks above are non-fatal,
    // so this line is reached even when one of them fails.
    InventoryItem::hooks = {};
}

}  // namespace
