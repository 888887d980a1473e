/*
 * Checks that the help glossary and the group inventory fold out and in together, and that the
 * right one of them lies in front. The fixture wires a real glossary, city map and fold-out
 * manager to a small inventory panel, then names the combined state in words. Tests bring the
 * fixture into such a state, press a button or change the manager, and compare the name again. The
 * manager is reached through a static instance, so its set-up and removal are tested as well.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "citymap/UI_CityMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "interface/InventoryItem.h"
#include "planning/MissionFoldOutManager.h"
#include "support/TestWorld.h"
#include "ui/HelpFoldOut.h"

namespace {

// The group inventory fold-out as the city map opens and closes it.
class InventoryPanel : public engine::Behaviour, public CityMapWindow, public InventoryFoldOut {
public:
    // The whole state of the panel. The fixture compares it with the glossary to see whether both
    // moved together.
    bool open = false;
    void Open() override { open = true; }
    void Close() override { open = false; }
    bool IsOpened() const override { return open; }
    float OpenWidth() const override { return 480; }
};

engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
    return engine::GameObject::Create(name, &parent);
}

class FoldOutTest : public ::testing::Test {
protected:
    // The glossary and the inventory panel exist before the manager wakes. The manager's own
    // object stays inactive while its references are filled in, and it is activated as the last
    // step.
    void SetUp() override {
        engine::GameObject* glossaryObject = engine::GameObject::Create("Glossary");
        glossary = glossaryObject->AddComponent<HelpFoldOut>();
        glossary->shownPart = engine::Ref<engine::GameObject>(Child(*glossaryObject, "Shown"));
        glossary->opener = engine::Ref<engine::GameObject>(Child(*glossary->shownPart, "List"));
        // The list starts hidden, in line with the closed state from which the tests set out.
        glossary->opener->SetActive(false);
        glossary->buttonActive = engine::Ref<engine::GameObject>(Child(*glossaryObject, "HelpOn"));
        glossary->buttonInActive =
            engine::Ref<engine::GameObject>(Child(*glossaryObject, "HelpOff"));
        glossary->canvas = engine::Ref<engine::Canvas>(
            Child(*glossaryObject, "HelpCanvas")->AddComponent<engine::Canvas>());
        // Higher orders draw in front. With 20 here and 10 for the inventory below, the help
        // starts on top.
        glossary->canvas->SetSortingOrder(20);
        screens = engine::GameObject::Create("Screens")->AddComponent<UI_CityMap>();
        panel = engine::GameObject::Create("Inventory")->AddComponent<InventoryPanel>();
        // The city map and the manager refer to the same panel, so opening it through either one
        // shows in the same flag.
        screens->Inventory = engine::Ref<engine::Behaviour>(panel);
        engine::GameObject* managerObject = engine::GameObject::Create("FoldOuts");
        // A component added to an active object would wake at once, before its inventory, canvas
        // and buttons are assigned.
        managerObject->SetActive(false);
        manager = managerObject->AddComponent<MissionFoldOutManager>();
        manager->inventory = engine::Ref<engine::Behaviour>(panel);
        inventoryCanvas = Child(*managerObject, "InventoryCanvas")->AddComponent<engine::Canvas>();
        inventoryCanvas->SetSortingOrder(10);
        manager->inventoryCanvas = engine::Ref<engine::Canvas>(inventoryCanvas);
        manager->inventoryButtonActive =
            engine::Ref<engine::GameObject>(Child(*managerObject, "InvOn"));
        manager->inventoryButtonInActive =
            engine::Ref<engine::GameObject>(Child(*managerObject, "InvOff"));
        managerObject->SetActive(true);
    }

    // Which panel draws in front, as the canvases and the flag both say.
    bool HelpOnTop() const {
        // The manager's flag and the canvas orders describe the same fact, so a mismatch is
        // reported on each query. The comparison is strict: equal orders would not count as help
        // in front.
        EXPECT_EQ(glossary->canvas->SortingOrder() > inventoryCanvas->SortingOrder(),
                  !manager->inventoryIsOnTop);
        return !manager->inventoryIsOnTop;
    }

    // The state by name: "closed", or "open, help on top" / "open, inventory on top".
    std::string State() const {
        // Both panels must be open or both closed; one without the other fails here, whatever
        // state the test goes on to compare.
        EXPECT_EQ(glossary->IsOpened(), panel->open);
        if (!panel->open) return "closed";
        return HelpOnTop() ? "open, help on top" : "open, inventory on top";
    }

    // Expects a fresh fixture, which is already closed, so "closed" needs no step. Opening puts
    // the help on top, and the inventory is raised from there when asked for. The closing
    // assertion confirms the start state, though a failure leaves only this helper and not the
    // test.
    void Arrange(const std::string& state) {
        if (state == "closed") return;
        manager->ToggleFoldOuts(true);
        if (state == "open, inventory on top") manager->ShowInventory();
        ASSERT_EQ(State(), state);
    }

    TestWorld world;
    HelpFoldOut* glossary = nullptr;
    UI_CityMap* screens = nullptr;
    InventoryPanel* panel = nullptr;
    MissionFoldOutManager* manager = nullptr;
    engine::Canvas* inventoryCanvas = nullptr;
};

// Nothing in the fixture hands the glossary to the manager, so finding it there shows that the two
// met during activation. The click then goes through the glossary's own tab and must open the
// inventory too.
TEST_F(FoldOutTest, TheGlossaryRegistersThroughItsHandshakeAndLendsItsTab) {
    EXPECT_EQ(MissionFoldOutManager::Instance(), manager);
    EXPECT_EQ(manager->help.Get(), glossary);
    EXPECT_EQ(manager->helpCanvas.Get(), glossary->canvas.Get());
    EXPECT_TRUE(glossary->Visible());
    glossary->OnClickForFoldOut();
    EXPECT_EQ(State(), "open, help on top");
}

struct ToggleCase {
    const char* name;
    // True presses the help button, false the inventory button.
    bool helpButton;
    std::string before;
    std::string after;
};

void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.name; }

class FoldOutToggleTest : public FoldOutTest, public ::testing::WithParamInterface<ToggleCase> {};

// A button's effect depends on where its own panel is: closed, both open with that panel in front;
// open behind the other, it comes to the front; already in front, both close.
TEST_P(FoldOutToggleTest, AButtonOpensBothBringsItsPanelUpOrClosesBoth) {
    const ToggleCase& c = GetParam();
    Arrange(c.before);
    if (c.helpButton)
        manager->ToggleHelp();
    else
        manager->ToggleInventory();
    EXPECT_EQ(State(), c.after);
}

// Two buttons times three start states give the six cases, so the rule is covered completely.
INSTANTIATE_TEST_SUITE_P(
    Buttons, FoldOutToggleTest,
    ::testing::Values(
        ToggleCase{"HelpWhenClosed", true, "closed", "open, help on top"},
        ToggleCase{"HelpOverInventory", true, "open, inventory on top", "open, help on top"},
        ToggleCase{"HelpOnTopCloses", true, "open, help on top", "closed"},
        ToggleCase{"InventoryWhenClosed", false, "closed", "open, inventory on top"},
        ToggleCase{"InventoryOverHelp", false, "open, help on top", "open, inventory on top"},
        ToggleCase{"InventoryOnTopCloses", false, "open, inventory on top", "closed"}),
    [](const ::testing::TestParamInfo<ToggleCase>& info) { return std::string(info.param.name); });

// Goes on from the closed state that a button press leaves, not from a fresh fixture, so anything
// left over from the first round would show in the second.
TEST_F(FoldOutTest, HelpPressedTwiceClosesThenOpensWithHelpOnTop) {
    Arrange("open, help on top");
    manager->ToggleHelp();
    EXPECT_EQ(State(), "closed");
    manager->ToggleHelp();
    EXPECT_EQ(State(), "open, help on top");
}

// While locked, the glossary is hidden and the two button presses must leave the inventory open
// and in front. The last press shows that the buttons work again after the release.
TEST_F(FoldOutTest, TheLockHoldsTheFoldOutsToTheInventoryUntilReleased) {
    Arrange("open, inventory on top");
    manager->LockToInventory(true);
    EXPECT_FALSE(glossary->Visible());
    manager->ToggleHelp();
    manager->ToggleInventory();
    manager->LockToInventory(false);
    EXPECT_TRUE(glossary->Visible());
    EXPECT_EQ(State(), "open, inventory on top");
    manager->ToggleHelp();
    EXPECT_EQ(State(), "open, help on top");
}

// The widget stands alone in the scene and is given no reference, so its click has to find the
// manager by itself.
TEST_F(FoldOutTest, AnItemWidgetClickBringsTheInventoryUp) {
    Arrange("open, help on top");
    auto* widget = engine::GameObject::Create("Widget")->AddComponent<InventoryItem>();
    widget->OnClick();
    EXPECT_EQ(State(), "open, inventory on top");
}

// The order is checked with HelpOnTop because State answers "closed" without looking at which
// canvas is in front.
TEST_F(FoldOutTest, DisablingTheManagerClosesHelpAndPutsItBackOnTop) {
    Arrange("open, inventory on top");
    manager->SetEnabled(false);
    EXPECT_FALSE(glossary->IsOpened());
    EXPECT_FALSE(glossary->Visible());
    EXPECT_TRUE(HelpOnTop());
}

// The capture has to exist before the second manager is added, since that object is active and the
// component reports the clash as it wakes.
TEST_F(FoldOutTest, ASecondManagerIsRefusedAndTheFirstKeepsTheFoldOuts) {
    engine::LogCapture log;
    auto* second = engine::GameObject::Create("More")->AddComponent<MissionFoldOutManager>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "There are multiple MissionFoldOutManager in the scene! Fix it!"));
    EXPECT_EQ(MissionFoldOutManager::Instance(), manager);
    // Removing the refused manager must not clear the static instance, which still belongs to the
    // first one. The click afterwards shows that the first manager also keeps working.
    engine::DestroyImmediate(&second->gameObject());
    EXPECT_EQ(MissionFoldOutManager::Instance(), manager);
    glossary->OnClickForFoldOut();
    EXPECT_EQ(State(), "open, help on top");
}

}  // namespace
