/*
 * Checks how items move between the group's inventory and the inventory of a planned action, and
 * how the mission panel follows that action. The fixture binds the panel to one action object and
 * stands a small group panel beside it. Drags out go through Shift, packing goes through an
 * inventory widget, and both are judged by the amount moved and by the sum of the two inventories,
 * which has to stay the same. The last test watches the widgets while the panel is disabled and
 * bound to another action.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "base/IInventoryController.h"
#include "base/StackInventory.h"
#include "base/actions/ActionObject.h"
#include "engine/core/GameObject.h"
#include "interface/InventoryItem.h"
#include "planning/CM_MissionInventoryController.h"
#include "support/TestWorld.h"

namespace {

using Key = ItemData::ItemKey;

// Stands in for the group's side of a transfer: a component that offers its six slots through the
// inventory interface.
class GroupPanel : public engine::Behaviour, public IInventoryController {
public:
    StackInventory inventory{6};
    StackInventory& GetStackInventory() override { return inventory; }
};

struct StepCase {
    const char* name;
    Key item;
    int required;  // 0: not required
    int packed;
    // What each drag out of the mission inventory moves, in order.
    std::vector<int> moves;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

// Used by both the parameterised test and the plain ones; the plain ones must not call GetParam,
// as they have no parameter.
class MissionInventoryTest : public ::testing::TestWithParam<StepCase> {
protected:
    void SetUp() override {
        for (Key key : {Key::MONEY, Key::PAPER}) {
            ItemData row;
            row.itemKey = key;
            // A large stack keeps each amount used here in a single slot, so the drags can keep
            // addressing the same slot.
            row.maxStack = 1000;
            StackInventory::InitialiseStackSize(row);
        }
        world.AddController();
        row = std::make_shared<ActionData>();
        row->actionKey = keys::ActionKey::NONE;
        // The product of the action, which the packing test expects to be refused.
        row->gainedItem = Key::LEAFLETS;
        action = engine::GameObject::Create("Action")->AddComponent<ActionObject>();
        action->actionData = row;
        group = engine::GameObject::Create("Group")->AddComponent<GroupPanel>();
        mission =
            engine::GameObject::Create("Mission")->AddComponent<CM_MissionInventoryController>();
        mission->SetActionObject(action);
    }
    // The hooks are static and would outlive the objects of this test.
    void TearDown() override { InventoryItem::hooks = {}; }

    int Total(Key key) { return group->inventory.Count(key) + action->missionInventory.Count(key); }

    TestWorld world;
    ActionData::Ref row;
    ActionObject* action = nullptr;
    GroupPanel* group = nullptr;
    CM_MissionInventoryController* mission = nullptr;
};

// The list of moves ends with a 0, which proves that a further drag moves nothing once the limit
// is reached.
TEST_P(MissionInventoryTest, ADragOutTakesOneStepAndNeverGoesBelowTheRequirement) {
    const StepCase& c = GetParam();
    if (c.required > 0) row->requiredItems.push_back({c.item, c.required});
    action->missionInventory.Add(c.item, c.packed);
    std::vector<int> moved;
    // The third argument alternates between 0 and 1, so the amounts are shown not to depend on it.
    for (std::size_t i = 0; i < c.moves.size(); ++i)
        moved.push_back(mission->Shift(group->inventory, 0, static_cast<int>(i % 2), 1));
    EXPECT_EQ(moved, c.moves);
    EXPECT_EQ(Total(c.item), c.packed);
}

// Money moves in steps of 10 and paper in steps of 1, cut to what lies above the need. With 24
// packed and 20 needed, 4 move and then 0; with 25 and no need, 10, 10, 5 and 0. A pack already
// short of its need, 3 of 5, gives nothing away.
INSTANTIATE_TEST_SUITE_P(
    Steps, MissionInventoryTest,
    ::testing::Values(StepCase{"MoneyAboveItsNeed", Key::MONEY, 20, 30, {10, 0}},
                      StepCase{"MoneyJustAboveItsNeed", Key::MONEY, 20, 24, {4, 0}},
                      StepCase{"MoneyNotNeeded", Key::MONEY, 0, 25, {10, 10, 5, 0}},
                      StepCase{"PaperShortOfItsNeed", Key::PAPER, 5, 3, {0}},
                      StepCase{"PaperNotNeeded", Key::PAPER, 0, 3, {1, 1, 1, 0}}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST_F(MissionInventoryTest, TheActionsOwnProductIsNeverPackedAndEverythingElseIsConserved) {
    group->inventory.Add(Key::LEAFLETS, 4);
    group->inventory.Add(Key::MONEY, 15);
    auto* widget =
        engine::GameObject::Create("Widget", &group->gameObject())->AddComponent<InventoryItem>();
    widget->itemKey = Key::LEAFLETS;
    EXPECT_EQ(widget->TransferItemToActionInventory(), 0);
    EXPECT_EQ(action->missionInventory.Count(Key::LEAFLETS), 0);
    widget->itemKey = Key::MONEY;
    // Packing uses the same step of 10: the 15 money go as 10, then 5, then nothing.
    EXPECT_EQ(widget->TransferItemToActionInventory(), 10);
    EXPECT_EQ(widget->TransferItemToActionInventory(), 5);
    EXPECT_EQ(widget->TransferItemToActionInventory(), 0);
    EXPECT_EQ(action->missionInventory.Count(Key::MONEY), 15);
    EXPECT_EQ(Total(Key::LEAFLETS), 4);
    EXPECT_EQ(Total(Key::MONEY), 15);
}

TEST_F(MissionInventoryTest, ThePanelRedrawsWhileBoundAndEnabledOnly) {
    std::vector<InventoryItem*> widgets;
    for (int i = 0; i < 2; ++i)
        widgets.push_back(engine::GameObject::Create("Widget", &mission->gameObject())
                              ->AddComponent<InventoryItem>());
    // SetUp bound the panel before these widgets existed, so it is bound again to pick them up.
    mission->SetActionObject(action);
    action->missionInventory.Add(Key::PAPER, 2);
    EXPECT_EQ(widgets[0]->itemKey, Key::PAPER);
    EXPECT_EQ(widgets[0]->itemAmount, 2);
    mission->SetEnabled(false);
    action->missionInventory.Add(Key::PAPER, 3);
    // The pack now holds 5 paper, but a disabled panel keeps showing the 2 it drew last.
    EXPECT_EQ(widgets[0]->itemAmount, 2);
    mission->SetEnabled(true);
    auto* other = engine::GameObject::Create("Other")->AddComponent<ActionObject>();
    other->missionInventory.Add(Key::MONEY, 7);
    mission->SetActionObject(other);
    EXPECT_EQ(widgets[0]->itemKey, Key::MONEY);
    // A change to the action that was bound before must no longer reach the widgets.
    action->missionInventory.Add(Key::PAPER, 1);
    EXPECT_EQ(widgets[0]->itemKey, Key::MONEY);
    EXPECT_EQ(widgets[0]->itemAmount, 7);
}

}  // namespace
