/*
 * Plays drags with a simulated mouse on a canvas built in code and compares what the cells,
 * inventories and hooks show afterwards with written-out expectations. The fixture lays out a
 * member bar, action slots and three item panels; the tests name cells by path, drag between them
 * and read the cells back. Members and item stacks are checked by separate tables, since a member
 * drop reports to the action hooks while an item drop changes stack inventories. The hooks, the
 * canvas reference and the state of a running drag are static, so a test must leave them cleared
 * for the next one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "base/IInventoryController.h"
#include "base/StackInventory.h"
#include "citymap/DragAndDropCell.h"
#include "citymap/DragAndDropItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "planning/DragAndDropControllerUnit.h"
#include "support/TestWorld.h"

namespace {

using CellType = DragAndDropCell::CellType;
using MemberRef = std::shared_ptr<MemberData>;

// The hooks installed in SetUp append here in call order, which lets a test compare the sequence
// and not just the final state. The list outlives a single test, so it is cleared in SetUp and
// again just before the drag being judged.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// A member bar button as the drag sees it.
class FixtureButton : public engine::Behaviour, public DragAndDropMember {
public:
    // Null means the button shows nobody; MemberIn reports that the same way as a cell without an
    // item.
    MemberRef member;
    // Keeps the last value given to SetDragAndDrop. It starts true, so a bar button that was not
    // told otherwise reads as draggable.
    bool draggable = true;
    bool talking = true;
    MemberRef DraggedMember() const override { return member; }
    void TakeMember(const MemberRef& taken) override { member = taken; }
    void SetDragAndDrop(bool enabled) override { draggable = enabled; }
    void SetAllowedToTalk(bool allowed) override { talking = allowed; }
    void HideTooltip() override {}
};

// SetUp registers the builders under these names and then instantiates by the same names, so
// registration has to come first.
constexpr const char* kMemberTemplate = "FixtureMemberItem";
constexpr const char* kItemTemplate = "FixtureInventoryItem";

// Member and inventory items share one build; the type and the FixtureButton make the difference.
// MemberIn relies on this, as an item without a button counts as showing no member.
void BuildItem(engine::GameObject& root, bool member) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    // Anchors in opposite corners with a zero size delta stretch the item over its parent, so in a
    // 120 by 120 cell the centre of the item is also the centre of the cell.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    root.AddComponent<engine::Image>();
    auto* item = root.AddComponent<DragAndDropItem>();
    item->type = member ? DragAndDropItem::Type::Member : DragAndDropItem::Type::Item;
    if (member) root.AddComponent<FixtureButton>();
}

// An inventory panel: its unit and its row of items on one object.
class FixturePanel : public DragAndDropControllerUnit, public IInventoryController {
public:
    // Four slots, although SetUp builds three cells per panel. The expected amounts therefore list
    // four numbers, the last belonging to a slot that has no cell.
    StackInventory inventory{4};
    StackInventory& GetStackInventory() override { return inventory; }
};

}  // namespace

// A member bar of two members over two action slots, with two item panels below, all on one
// overlay canvas driven by the pointer.
class DragAndDropTest : public ::testing::Test {
protected:
    // Builds the scene from the outside in: screen size and templates, then the run data, the
    // hooks, the canvas, the panels and finally the cells with their items. The cells need the
    // registered templates and the two members, so those steps can't move below the loops.
    void SetUp() override {
        // The pointer coordinates in the drag helpers are written for this size, whose centre is
        // (960, 540).
        engine::Screen::ReportSize(1920, 1080);
        engine::RegisterTemplate(kMemberTemplate,
                                 [](engine::GameObject& r) { BuildItem(r, true); });
        engine::RegisterTemplate(kItemTemplate, [](engine::GameObject& r) { BuildItem(r, false); });
        run = world.AddController();
        // The ids below are derived from the list size, so the list has to start empty.
        run->allMemberData.clear();
        for (const char* name : {"Ida", "Karl"}) {
            auto person = std::make_shared<MemberData>();
            person->surName = name;
            person->lastName = "Brandt";
            // The size is read before the push: Ida gets 0 + 1 = 1 and Karl 1 + 1 = 2.
            person->charID = static_cast<int>(run->allMemberData.size()) + 1;
            run->allMemberData.push_back(person);
        }
        Journal().clear();
        // The hooks are static and capture nothing; they reach the journal through its accessor,
        // so they don't depend on the lifetime of the fixture.
        DragAndDropControllerUnit::actionScreen.addMember =
            [](const MemberRef& m, DragAndDropCell&) { Journal().push_back("add " + m->surName); };
        DragAndDropControllerUnit::actionScreen.removeMember = [](const MemberRef& m) {
            Journal().push_back("remove " + m->surName);
        };
        canvasRect = engine::RectTransform::CreateObject("Canvas", nullptr);
        canvasRect->gameObject().AddComponent<engine::Canvas>();
        // Positions are offsets from the canvas centre. With panels of 500 by 150, the left column
        // spans x from -850 to -350 and the right one from 50 to 550, and rows 300 apart leave a
        // gap of 150, so no two panels overlap.
        auto* bar = Unit<DragAndDropControllerUnit>("Bar", {-600, 300});
        auto* slots = Unit<DragAndDropControllerUnit>("Slots", {-600, 0});
        group = Unit<FixturePanel>("Group", {300, 300});
        mission = Unit<FixturePanel>("Mission", {300, 0});
        excess = Unit<FixturePanel>("Excess", {300, -300});
        for (int i = 0; i < 2; ++i) {
            DragAndDropCell* cell =
                Cell(*bar, "Bar" + std::to_string(i), i, CellType::MemberBarSlot);
            // A bar cell keeps its member when the member is dragged out; the outcome test expects
            // Ida and Karl in the bar after each drop.
            cell->unlimitedSource = true;
            engine::GameObject* item = engine::Instantiate(kMemberTemplate, &cell->gameObject());
            item->SetName("Member" + std::to_string(i));
            item->GetComponent<FixtureButton>()->member = run->allMemberData[i];
            // Slots start without an item. One appears under the slot after a drop and carries the
            // name of the dragged one, which is why later drags can start at
            // "Slots/Slot0/Member0".
            Cell(*slots, "Slot" + std::to_string(i), i, CellType::ActionMemberSlot);
        }
        // The three panels are built alike, except that the excess cells have the garbage bin
        // type. Their cells hold an item object even where the inventory slot is empty, so a path
        // such as "Group/Cell2/Item" exists from the start.
        for (FixturePanel* panel : {group, mission, excess})
            for (int i = 0; i < 3; ++i) {
                DragAndDropCell* cell =
                    Cell(*panel, "Cell" + std::to_string(i), i,
                         panel == excess ? CellType::GARBAGE_BIN : CellType::GameItemSlot);
                engine::GameObject* item = engine::Instantiate(kItemTemplate, &cell->gameObject());
                item->SetName("Item");
            }
        // The world is stepped before a test asks for screen points or presses the mouse.
        world.driver.Step();
        world.driver.Step();
    }

    // Both are static and would outlast this world: the next test would otherwise start with these
    // hooks and with a reference to a canvas that is gone.
    void TearDown() override {
        DragAndDropControllerUnit::actionScreen = {};
        DragAndDropItem::canvas = {};
    }

    // Creates a panel under the canvas and returns the component of the requested type. Anchoring
    // to the centre makes the given position an offset from the middle of the canvas.
    template <class T>
    T* Unit(const std::string& name, engine::Vector2 at) {
        auto* rect = engine::RectTransform::CreateObject(name, &canvasRect->gameObject());
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetAnchoredPosition(at);
        rect->SetSizeDelta({500, 150});
        return rect->gameObject().AddComponent<T>();
    }

    // The index sets only the horizontal place: 0, 1 and 2 give -160, 0 and 160. Cells 120 wide
    // leave gaps of 40 and reach 220 to either side, inside the 250 of the panel's half width. The
    // unit is taken as a plain Behaviour so that both panel classes fit.
    DragAndDropCell* Cell(engine::Behaviour& unit, const std::string& name, int index,
                          CellType type) {
        auto* rect = engine::RectTransform::CreateObject(name, &unit.gameObject());
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetAnchoredPosition({-160.0f + 160.0f * index, 0});
        rect->SetSizeDelta({120, 120});
        rect->gameObject().AddComponent<engine::Image>();
        auto* cell = rect->gameObject().AddComponent<DragAndDropCell>();
        cell->cellType = type;
        return cell;
    }

    // Takes a path below the canvas. An unknown path records a failure naming it and returns null,
    // so callers that use the result directly must pass paths built by SetUp.
    DragAndDropCell* At(const std::string& path) {
        auto* cell = world.driver.FindComponent<DragAndDropCell>("Canvas/" + path);
        EXPECT_NE(cell, nullptr) << path;
        // Refreshed on lookup, so that GetItem answers for the hierarchy as it is after the latest
        // drag.
        if (cell) cell->UpdateMyItem();
        return cell;
    }

    // The member shown in a cell, or "" for an empty one.
    std::string MemberIn(const std::string& path) {
        DragAndDropCell* cell = At(path);
        cell->UpdateMyItem();
        DragAndDropItem* item = cell->GetItem();
        // Three cases end in the empty string: no item, an item without a button, and a button
        // without a member.
        auto* button = item ? item->gameObject().GetComponent<FixtureButton>() : nullptr;
        return button && button->member ? button->member->surName : "";
    }

    // Reads the flag on the bar's own button, not on a copy lying in a slot. The chain has no null
    // checks because bar cells keep their item throughout.
    bool BarDraggable(int index) {
        return At("Bar/Bar" + std::to_string(index))
            ->GetItem()
            ->gameObject()
            .GetComponent<FixtureButton>()
            ->draggable;
    }

    // Through a point beside the way, so a drop back onto the start is a drag too.
    void DragTo(const std::string& from, const std::string& to) {
        // Both points are looked up before the button goes down, as the drag itself may move
        // objects in the hierarchy.
        auto start = world.driver.ScreenPointOf("Canvas/" + from);
        auto end = world.driver.ScreenPointOf("Canvas/" + to);
        // A fatal assertion in a helper leaves only the helper: the failure is recorded, but the
        // calling test goes on without the drag.
        ASSERT_TRUE(start && end) << from << " to " << to;
        world.driver.MoveMouse(*start);
        world.driver.MouseButton(0, true);
        // The point lies 460 from the screen centre vertically, while the outermost panels reach
        // 300 + 75 = 375, so it is over no cell.
        world.driver.MoveMouse({960, 1000});
        world.driver.MoveMouse(*end);
        world.driver.MouseButton(0, false);
        // One more step after the release, so the checks see the world after it has reacted to the
        // drop.
        world.driver.Step();
    }
    // Releases at the same empty point that DragTo passes through, so the drop meets no cell.
    void DragToNowhere(const std::string& from) {
        world.driver.DragBetween(*world.driver.ScreenPointOf("Canvas/" + from), {960, 1000}, 3);
        world.driver.Step();
    }

    // Declared first and so destroyed last among these members. The pointers below don't own
    // anything; they refer to objects living in the world.
    TestWorld world;
    DataController* run = nullptr;
    engine::RectTransform* canvasRect = nullptr;
    FixturePanel* group = nullptr;
    FixturePanel* mission = nullptr;
    FixturePanel* excess = nullptr;
};

// One drop and everything it should leave behind. The preparation is made of real drags too, so a
// case starts from a state the pointer can produce.
struct MemberCase {
    const char* name;
    // Drags before the one under test, each from a cell path to a cell path.
    std::vector<std::pair<std::string, std::string>> before;
    std::string from;
    std::string to;  // empty: released over no cell
    // Hook calls expected from the drag under test alone, in order. Calls caused by the
    // preparation are not listed.
    std::vector<std::string> journal;
    // Surnames, or empty for a slot that should hold nobody.
    std::string slot0, slot1;
    // A member placed in a slot is expected to be locked in the bar, and to be free again once
    // taken out of the action.
    bool idaDraggable, karlDraggable;
};

// GoogleTest finds this overload beside the type and prints the case name instead of the raw bytes
// of the struct.
void PrintTo(const MemberCase& c, std::ostream* os) { *os << c.name; }

class MemberOutcomeTest : public DragAndDropTest,
                          public ::testing::WithParamInterface<MemberCase> {};

// Prepares the slots, performs one drop and then checks four views that must agree: the hook
// calls, the slots, the draggable flags in the bar and the static drag state.
TEST_P(MemberOutcomeTest, SlotsActionAndBarFollowTheDrop) {
    const MemberCase& c = GetParam();
    for (const auto& [from, to] : c.before) DragTo(from, to);
    // Drops the entries of the preparation. With Ida already on Slot0 the journal would otherwise
    // begin with an extra "add Ida".
    Journal().clear();
    if (c.to.empty())
        DragToNowhere(c.from);
    else
        DragTo(c.from, c.to);
    EXPECT_EQ(Journal(), c.journal);
    EXPECT_EQ(MemberIn("Slots/Slot0"), c.slot0);
    EXPECT_EQ(MemberIn("Slots/Slot1"), c.slot1);
    EXPECT_EQ(BarDraggable(0), c.idaDraggable);
    EXPECT_EQ(BarDraggable(1), c.karlDraggable);
    EXPECT_EQ(MemberIn("Bar/Bar0"), "Ida");
    EXPECT_EQ(MemberIn("Bar/Bar1"), "Karl");
    // These are static, and a drag left open would block the next one, as the test of a second
    // drag shows.
    EXPECT_FALSE(DragAndDropItem::draggedItem);
    EXPECT_FALSE(DragAndDropItem::dragDisabled);
}

// The start names the item inside the cell, the end names the cell, since a slot may be empty at
// that moment.
const std::pair<std::string, std::string> kIdaOnSlot0{"Bar/Bar0/Member0", "Slots/Slot0"};

// Replacing a member reports the removal first: Karl dropped on Ida's slot gives "remove Ida",
// "add Karl", and Ida becomes draggable while Karl is locked. A move from slot to slot gives just
// "add Ida", since she stays in the action. Released over nothing, over her own slot or over a bar
// cell, Ida is taken out instead. A bar member released over nothing causes no hook call.
INSTANTIATE_TEST_SUITE_P(
    Drops, MemberOutcomeTest,
    ::testing::Values(MemberCase{"BarToEmptySlot",
                                 {},
                                 "Bar/Bar0/Member0",
                                 "Slots/Slot0",
                                 {"add Ida"},
                                 "Ida",
                                 "",
                                 false,
                                 true},
                      MemberCase{"BarOntoTakenSlot",
                                 {kIdaOnSlot0},
                                 "Bar/Bar1/Member1",
                                 "Slots/Slot0",
                                 {"remove Ida", "add Karl"},
                                 "Karl",
                                 "",
                                 true,
                                 false},
                      MemberCase{"SlotToOtherSlot",
                                 {kIdaOnSlot0},
                                 "Slots/Slot0/Member0",
                                 "Slots/Slot1",
                                 {"add Ida"},
                                 "",
                                 "Ida",
                                 false,
                                 true},
                      MemberCase{"SlotToNowhere",
                                 {kIdaOnSlot0},
                                 "Slots/Slot0/Member0",
                                 "",
                                 {"remove Ida"},
                                 "",
                                 "",
                                 true,
                                 true},
                      MemberCase{"SlotOntoItself",
                                 {kIdaOnSlot0},
                                 "Slots/Slot0/Member0",
                                 "Slots/Slot0",
                                 {"remove Ida"},
                                 "",
                                 "",
                                 true,
                                 true},
                      MemberCase{"SlotOntoRefusingBarCell",
                                 {kIdaOnSlot0},
                                 "Slots/Slot0/Member0",
                                 "Bar/Bar1",
                                 {"remove Ida"},
                                 "",
                                 "",
                                 true,
                                 true},
                      MemberCase{
                          "BarToNowhere", {}, "Bar/Bar0/Member0", "", {}, "", "", true, true}),
    [](const ::testing::TestParamInfo<MemberCase>& info) { return std::string(info.param.name); });

// The same stack is dropped twice, first on a slot without a member and then on Karl in the bar.
// Only the second drop may produce the warning, and neither may use up paper.
TEST_F(DragAndDropTest, AnItemDroppedOnAMemberIsOfferedToTheMemberAndRefusedForNow) {
    // The arguments are slot, amount and key: two papers in slot 1, matching Cell1 in the drags
    // below.
    group->inventory.AddToSlot(1, 2, ItemData::ItemKey::PAPER);
    engine::LogCapture log;
    DragTo("Group/Cell1/Item", "Slots/Slot0");
    // Has to be checked before the second drag, because the capture keeps collecting.
    EXPECT_FALSE(log.Contains("InputDistributor"));
    DragTo("Group/Cell1/Item", "Bar/Bar1");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "InputDistributor\tPAPER cannot be used on Karl Brandt yet"));
    EXPECT_EQ(group->inventory.Count(ItemData::ItemKey::PAPER), 2);
}

// Calls the handlers directly, since a single mouse can't hold two drags at once. Karl's begin
// must leave both the dragged item and the source cell as Ida's begin set them.
TEST_F(DragAndDropTest, ASecondDragWhileOneRunsChangesNothing) {
    DragAndDropItem* ida = At("Bar/Bar0")->GetItem();
    DragAndDropItem* karl = At("Bar/Bar1")->GetItem();
    engine::PointerEventData data;
    ida->OnBeginDrag(data);
    karl->OnBeginDrag(data);
    EXPECT_EQ(DragAndDropItem::draggedItem.Get(), ida);
    EXPECT_EQ(DragAndDropItem::sourceCell.Get(), At("Bar/Bar0"));
    // The drag is ended by the item that started it, which also leaves the static state clear for
    // later tests.
    ida->OnEndDrag(data);
    EXPECT_FALSE(DragAndDropItem::draggedItem);
}

// The three lists are complete slot contents, so a case also fails when a slot that took no part
// in the drop changes.
struct ItemCase {
    const char* name;
    std::string from, to;
    // Slot amounts in the group, the mission and the excess inventory after the drop.
    std::vector<int> group, mission, excess;
};

void PrintTo(const ItemCase& c, std::ostream* os) { *os << c.name; }

class ItemMoveTest : public DragAndDropTest, public ::testing::WithParamInterface<ItemCase> {};

// Starts from {35, 2, 0, 0} in the group, {0, 0, 4, 0} in the mission and {1, 0, 0, 0} in the
// excess. Slot 0 of the group holds money and the other filled slots hold paper.
TEST_P(ItemMoveTest, SwapsWithinAPanelAndShiftsOneStepBetweenPanels) {
    const ItemCase& c = GetParam();
    group->inventory.AddToSlot(0, 35, ItemData::ItemKey::MONEY);
    group->inventory.AddToSlot(1, 2, ItemData::ItemKey::PAPER);
    mission->inventory.AddToSlot(2, 4, ItemData::ItemKey::PAPER);
    excess->inventory.AddToSlot(0, 1, ItemData::ItemKey::PAPER);
    DragTo(c.from, c.to);
    EXPECT_EQ(group->inventory.GetSlotItemAmounts(), c.group);
    EXPECT_EQ(mission->inventory.GetSlotItemAmounts(), c.mission);
    EXPECT_EQ(excess->inventory.GetSlotItemAmounts(), c.excess);
    // A drop may move items but not create or lose them: 35 money stay 35, and the paper adds up
    // to 2 + 4 + 1 = 7 whatever the case.
    auto total = [&](ItemData::ItemKey key) {
        return group->inventory.Count(key) + mission->inventory.Count(key) +
               excess->inventory.Count(key);
    };
    EXPECT_EQ(total(ItemData::ItemKey::MONEY), 35);
    EXPECT_EQ(total(ItemData::ItemKey::PAPER), 7);
}

// Inside a panel whole stacks trade places: 35 money go to Cell2 and Cell0 becomes empty. Between
// panels one step moves, ten for money and one for paper, so 35 becomes 25 and the target gets 10.
// Equal items merge, as when mission paper goes from 4 to 3 and group paper from 2 to 3. A target
// holding another item, or a member, leaves the amounts alone. The excess panel gives and takes by
// the same steps.
INSTANTIATE_TEST_SUITE_P(Drops, ItemMoveTest,
                         ::testing::Values(ItemCase{"SwapInsideGroup",
                                                    "Group/Cell0/Item",
                                                    "Group/Cell2",
                                                    {0, 2, 35, 0},
                                                    {0, 0, 4, 0},
                                                    {1, 0, 0, 0}},
                                           ItemCase{"MoneyToMissionMovesTen",
                                                    "Group/Cell0/Item",
                                                    "Mission/Cell0",
                                                    {25, 2, 0, 0},
                                                    {10, 0, 4, 0},
                                                    {1, 0, 0, 0}},
                                           ItemCase{"PaperToMissionMovesOne",
                                                    "Group/Cell1/Item",
                                                    "Mission/Cell1",
                                                    {35, 1, 0, 0},
                                                    {0, 1, 4, 0},
                                                    {1, 0, 0, 0}},
                                           ItemCase{"PaperOntoPaperMerges",
                                                    "Mission/Cell2/Item",
                                                    "Group/Cell1",
                                                    {35, 3, 0, 0},
                                                    {0, 0, 3, 0},
                                                    {1, 0, 0, 0}},
                                           ItemCase{"PaperOntoMoneyMovesNothing",
                                                    "Mission/Cell2/Item",
                                                    "Group/Cell0",
                                                    {35, 2, 0, 0},
                                                    {0, 0, 4, 0},
                                                    {1, 0, 0, 0}},
                                           ItemCase{"MoneyIntoTheExcessBin",
                                                    "Group/Cell0/Item",
                                                    "Excess/Cell1",
                                                    {25, 2, 0, 0},
                                                    {0, 0, 4, 0},
                                                    {1, 10, 0, 0}},
                                           ItemCase{"ExcessBackToTheGroup",
                                                    "Excess/Cell0/Item",
                                                    "Group/Cell1",
                                                    {35, 3, 0, 0},
                                                    {0, 0, 4, 0},
                                                    {0, 0, 0, 0}},
                                           ItemCase{"ItemOntoAMemberStaysWhereItIs",
                                                    "Group/Cell1/Item",
                                                    "Bar/Bar0",
                                                    {35, 2, 0, 0},
                                                    {0, 0, 4, 0},
                                                    {1, 0, 0, 0}}),
                         [](const ::testing::TestParamInfo<ItemCase>& info) {
                             // GoogleTest builds the test name from this, so case names must be
                             // unique within the suite and free of blanks and punctuation.
                             return std::string(info.param.name);
                         });
