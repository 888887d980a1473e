/*
 * Plays the inventory in the real chapter scene, with the screens built as the game builds them.
 * The tests start a run, set up its inventories and enter the map, then use keys, clicks and
 * direct calls and compare the run's data with the panels. They cover healing a member with
 * medicine, the excess window at the start of a week, and the drawing order of panel and help
 * beside an action screen.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "base/GameIO.h"
#include "base/VOVER_Scene.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CityMapController.h"
#include "citymap/DragAndDropCell.h"
#include "citymap/DragAndDropItem.h"
#include "citymap/UI_CityMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/KeyCode.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryPaths.h"
#include "engine/ui/Canvas.h"
#include "game/DataController.h"
#include "inventory/CM_InventoryController.h"
#include "inventory/GarbageInventoryController.h"
#include "planning/MissionFoldOutManager.h"
#include "support/ChapterPlayFixture.h"
#include "ui/TutorialManager.h"

namespace {

using Item = ItemData::ItemKey;

// Scene path of the slots' parent; a slot's name is appended directly, so the slash at the end is
// needed.
constexpr const char* kBody = "GroupInventoryCanvas/GroupInventory/Root/Body/";

// The real chapter scene on the real content, as a player opens a week.
class InventoryPlayTest : public ChapterPlayFixture {
protected:
    void TearDown() override {
        // The dragged item is static and would outlive the scene. It is reset before the base
        // class tears down the objects it might refer to.
        DragAndDropItem::draggedItem = {};
        ChapterPlayFixture::TearDown();
    }

    // A null screen counts as not shown. A screen under an inactive parent does too, even if it is
    // active itself.
    static bool Shown(const engine::Behaviour* screen) {
        return screen && screen->gameObject().ActiveInHierarchy();
    }
};

TEST_F(InventoryPlayTest, theInventoryKeyOpensThePanelAndMedicineGivenToAnInjuredMemberHeals) {
    DataController& run = StartRun();
    ASSERT_TRUE(EnterMap());
    // Whatever the run starts with is removed so that the medicine lands in slot 0, which the
    // checks and the slot path below depend on.
    run.groupInventory.Clear();
    run.groupInventory.Add(Item::MEDICINE, 2);
    std::shared_ptr<MemberData> patient = run.ActiveMember().at(1);
    patient->Injure(3);
    ASSERT_TRUE(patient->IsMemberInjured());

    driver.PressKey(engine::KeyCode::I);
    driver.Step();
    CM_InventoryController* panel = CM_InventoryController::instance.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Shown(panel));
    // Gives the panel half a second to slide in before its slots are read.
    driver.AdvanceSeconds(0.5);
    ASSERT_TRUE(panel->inventoryItems.size() > 0);
    EXPECT_EQ(panel->inventoryItems[0]->itemKey, Item::MEDICINE);
    EXPECT_EQ(panel->inventoryItems[0]->itemAmount, 2);

    // What a drop of the slot's item on the member's button asks of the slot's panel.
    engine::GameObject* slot = engine::GameObject::Find(std::string(kBody) + "Slot0");
    ASSERT_NE(slot, nullptr);
    DragAndDropCell* cell = slot->GetComponent<DragAndDropCell>();
    ASSERT_TRUE(cell && cell->ControllerUnit());
    // The member is handed over as a copy, while the checks look at the original. The item must
    // therefore reach the run's own member and not just change the object it was given.
    cell->ControllerUnit()->ApplyItem(*cell, std::make_shared<MemberData>(*patient));
    EXPECT_FALSE(patient->IsMemberInjured());
    EXPECT_EQ(patient->status, MemberData::Status::active);
    // One of the two doses is used up.
    EXPECT_EQ(run.groupInventory.Count(Item::MEDICINE), 1);
    EXPECT_EQ(panel->inventoryItems[0]->itemAmount, 1) << "the panel follows the use";

    driver.PressKey(engine::KeyCode::Escape);
    driver.Step();
    EXPECT_FALSE(panel->IsVisible());
}

TEST_F(InventoryPlayTest, aWeekStartingWithItemsThatFoundNoRoomOpensTheExcessWindowOnTheMap) {
    DataController& run = StartRun();
    run.excessInventory.Clear();
    // Must happen before the map is entered, because the window opens on arrival if the excess
    // holds anything.
    run.excessInventory.Add(Item::PAPER, 12);
    ASSERT_TRUE(EnterMap());
    // The cast yields null if another kind of controller is assigned there, and the next check
    // stops the test before it is used.
    auto* excess =
        dynamic_cast<GarbageInventoryController*>(UI_CityMap::instance->Inventory_Excess.Get());
    ASSERT_NE(excess, nullptr);
    EXPECT_TRUE(Shown(excess));
    EXPECT_TRUE(Shown(CM_InventoryController::instance.Get())) << "with the group panel beside it";
    // Remembered so that the check after the click can tell discarding from moving: the 12 sheets
    // must vanish without reaching the group.
    const int before = run.groupInventory.Count(Item::PAPER);
    ASSERT_TRUE(driver.Click("GroupInventoryCanvas/ExcessWindow/Card/Tools/TrashAll"));
    EXPECT_TRUE(run.excessInventory.Content().empty());
    EXPECT_EQ(run.groupInventory.Count(Item::PAPER), before);
    EXPECT_FALSE(Shown(excess));
}

TEST_F(InventoryPlayTest, anActionScreenFoldsThePanelOutBesideItOverTheGlossary) {
    DataController& run = StartRun();
    ASSERT_TRUE(EnterMap());
    CM_ActionMarker* marker =
        CityMapController::instance->FindActionMarker(keys::ActionKey::WRITE_FLYER);
    ASSERT_NE(marker, nullptr);
    auto* screen = dynamic_cast<ActionScreenEntry*>(UI_CityMap::instance->ActionScreen.Get());
    ASSERT_NE(screen, nullptr);
    // Opens the screen through the marker's own action, and nothing here opens the panel. It has
    // to appear as a consequence.
    screen->InitiateActionScreen(marker->actionData, *marker, false);
    driver.Step(2);
    CM_InventoryController* panel = CM_InventoryController::instance.Get();
    ASSERT_TRUE(Shown(panel));
    MissionFoldOutManager* foldOuts = MissionFoldOutManager::Instance();
    ASSERT_TRUE(foldOuts && foldOuts->inventoryCanvas && foldOuts->helpCanvas);
    EXPECT_GT(foldOuts->inventoryCanvas->SortingOrder(), foldOuts->helpCanvas->SortingOrder());
    // The order is reversed on purpose. Without this step the panel would already be on top and
    // the click below would prove nothing.
    foldOuts->MoveHelpToTheTop();
    EXPECT_LT(foldOuts->inventoryCanvas->SortingOrder(), foldOuts->helpCanvas->SortingOrder());
    ASSERT_GT(run.groupInventory.Size(), 0);
    // Slot 0 may well be empty; clicking it must raise the panel's canvas all the same.
    panel->inventoryItems[0]->OnClick();
    EXPECT_GT(foldOuts->inventoryCanvas->SortingOrder(), foldOuts->helpCanvas->SortingOrder())
        << "a click on one of its items brings the panel back on top";
}

}  // namespace
