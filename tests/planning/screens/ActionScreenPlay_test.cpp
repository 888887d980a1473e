/*
 * Plays the planning of a week in the loaded chapter scene, through a driver that clicks, drags
 * and presses keys by object path. The helpers turn members, slots and markers into paths or
 * screen points, and look up actions below the controller's object. Each test enters the map,
 * opens an action through its marker, closes the unlock card on the first opening, and edits the
 * plan on the screen. The checks then compare slots, assignments, statistics and item totals, also
 * across a change to the menu and back.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "KeyboardPlayer.h"
#include "ScreenFixture.h"
#include "base/GameIO.h"
#include "base/VOVER_Scene.h"
#include "base/actions/ActionObject.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CityMapController.h"
#include "citymap/DragAndDropCell.h"
#include "citymap/DragAndDropItem.h"
#include "citymap/MapCameraController.h"
#include "citymap/UI_CityMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/KeyCode.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryPaths.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"
#include "game/DataController.h"
#include "interface/InventoryItem.h"
#include "inventory/CM_InventoryController.h"
#include "memberpanel/CM_MemberButtonData.h"
#include "memberpanel/CM_MemberDisplayController.h"
#include "memberpanel/DisplayMissionStats.h"
#include "planning/CM_ActionScreen.h"
#include "planning/CM_UnlockActionScreen.h"
#include "support/ChapterPlayFixture.h"
#include "ui/TutorialManager.h"

namespace {

using Key = keys::ActionKey;
using Item = ItemData::ItemKey;
using MemberRef = std::shared_ptr<MemberData>;

// Common start of the paths to the parts of the action card; it ends in a slash so that names can
// be appended.
constexpr const char* kCard = "ChapterCanvas/ActionScreen/Holder/Card/";

// The real chapter scene on the real content, played as a player plans a week.
class ActionScreenPlayTest : public ChapterPlayFixture {
protected:
    // A test that fails between starting and stopping a drag would leave the static drag state
    // set, so it is ended before the scene goes.
    void TearDown() override {
        DraggedButton::Stop();
        ChapterPlayFixture::TearDown();
    }

    // Looks the screen up anew on each call, since it belongs to the scene. It needs the map to be
    // loaded, and a reference taken from it must not be used after the scene is left.
    static CM_ActionScreen& Screen() {
        return *dynamic_cast<CM_ActionScreen*>(UI_CityMap::instance->ActionScreen.Get());
    }
    // The actions whose first opening was announced by the unlock card, closed by its button.
    std::vector<Key> announced;

    void Open(Key key) {
        // The callback runs while the unlock card is shown. It notes the key, which lets a test
        // count announcements, and checks that the card covers the member bar. The rfind from
        // position 0 tests for a prefix.
        ChapterPlayFixture::Open(key, [&] {
            announced.push_back(key);
            EXPECT_EQ(FrontmostOverTheBar().rfind("ChapterCanvas/UnlockActionScreen/", 0), 0u)
                << "the card is modal over the bar, not under it: " << FrontmostOverTheBar();
        });
    }
    // What a press on the bar's first button would reach first.
    std::string FrontmostOverTheBar() const {
        CM_MemberDisplayController* bar = CM_MemberDisplayController::instance.Get();
        CM_MemberButtonData* first = bar ? bar->ButtonData(0) : nullptr;
        const auto at = first ? driver.ScreenPointOf(PathOf(first->gameObject())) : std::nullopt;
        if (!at) return "(no bar)";
        const auto hits = engine::UiRaycaster::RaycastAll(*at);
        return hits.empty() || !hits.front().gameObject.Get()
                   ? std::string("(nothing)")
                   : PathOf(*hits.front().gameObject.Get());
    }
    // The name of a member's button on the bar, which its copy in a slot keeps.
    static std::string BarButtonName(const MemberRef& member) {
        CM_MemberDisplayController* bar = CM_MemberDisplayController::instance.Get();
        for (size_t i = 0; bar && i < bar->allMemberButtons.size(); ++i)
            if (CM_MemberButtonData* data = bar->ButtonData(i))
                if (data->memberData && data->memberData->charID == member->charID)
                    return data->gameObject().Name();
        return "(no button)";
    }
    // The first chapter's map with its founding group of at least three.
    void StartOnTheMap(std::vector<MemberRef>& group) {
        ASSERT_TRUE(StartPersistent());
        // Tutorials are switched off before the map is entered, so none opens over the screens
        // under test.
        TutorialManager::SetTutorialsOn(false);
        DataController& run = *DataController::instance.Get();
        // The chapter and its founder are set up before the map is entered, and the group is read
        // afterwards.
        run.PrepareChapter(GameSystemData::Chapter::Chapter1);
        run.SetFirstAsFounder();
        ASSERT_TRUE(EnterMap());
        group = run.ActiveMember();
        ASSERT_GE(group.size(), 3u);
    }
    // Walks up the parents and puts each name in front, which gives the kind of path the driver
    // takes: "Slot1" below "MemberSlots" becomes ".../MemberSlots/Slot1".
    static std::string PathOf(const engine::GameObject& object) {
        std::string path = object.Name();
        for (engine::GameObject* p = object.Parent(); p; p = p->Parent())
            path = p->Name() + "/" + path;
        return path;
    }
    // Returns null without a bar or without a matching button, so callers check before they use
    // it.
    static CM_MemberButtonData* BarButton(const MemberRef& member) {
        CM_MemberDisplayController* bar = CM_MemberDisplayController::instance.Get();
        for (size_t i = 0; bar && i < bar->allMemberButtons.size(); ++i)
            if (CM_MemberButtonData* data = bar->ButtonData(i))
                if (data->memberData && data->memberData->charID == member->charID) return data;
        return nullptr;
    }
    // Yields a text that names no object when the button is missing, so a drag from it fails with
    // a clear cause instead of dereferencing null.
    static std::string BarPath(const MemberRef& member) {
        CM_MemberButtonData* button = BarButton(member);
        return button ? PathOf(button->gameObject()) : "(no button)";
    }
    // False also when the member has no button or the button has no drag component.
    static bool Draggable(const MemberRef& member) {
        CM_MemberButtonData* button = BarButton(member);
        auto* item = button ? button->GetComponent<DragAndDropItem>() : nullptr;
        return item && item->Enabled();
    }
    // Slots count from 0 in the code and from 1 in the scene, so slot 0 is "Slot1".
    static std::string SlotPath(int slot) {
        return std::string(kCard) + "MemberSlots/Slot" + std::to_string(slot + 1);
    }
    // The copy of a member that sits in a slot, by the bar button's name it keeps.
    static std::string CopyPath(int slot, const MemberRef& member) {
        return SlotPath(slot) + "/" + BarButtonName(member);
    }
    // Aims a little above the marker's origin, at its head. The marker stands in the world and not
    // on a canvas, so its point comes from the main camera, and the marker must be registered.
    engine::Vector2 MarkerPoint(Key key) {
        CM_ActionMarker& marker = *CityMapController::instance->FindActionMarker(key);
        engine::Vector3 head = marker.transform().Position() + engine::Vector3{0, 0.75f, 0};
        engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(head);
        return {screen.x, screen.y};
    }
    static ActionObject* ActionOf(Key key) {
        // An action dropped in this frame can still be a child of the controller, so objects being
        // destroyed are skipped.
        for (const auto& child : DataController::instance->gameObject().Children())
            if (auto* action = child->GetComponent<ActionObject>())
                if (action->actionKey == key && !child->IsBeingDestroyed()) return action;
        return nullptr;
    }
    // Sums the group, the excess and what each action has packed. Moving items between them leaves
    // this number unchanged, which is what the tests rely on.
    static int Total(Item item) {
        DataController& run = *DataController::instance.Get();
        int total = run.groupInventory.Count(item) + run.excessInventory.Count(item);
        for (const auto& child : run.gameObject().Children())
            if (auto* action = child->GetComponent<ActionObject>())
                total += action->missionInventory.Count(item);
        return total;
    }
};

// One long run on purpose: later steps use the action, the members and the announcements left by
// earlier ones, so their order matters.
TEST_F(ActionScreenPlayTest, aWeekIsPlannedKeptAndDroppedOnTheRealMapAndTheMarkersAnswerAfter) {
    std::vector<MemberRef> group;
    ASSERT_NO_FATAL_FAILURE(StartOnTheMap(group));
    // Taken before the first opening; the same totals are expected after all the planning and the
    // change of scene.
    const int paper = Total(Item::PAPER);
    const int money = Total(Item::MONEY);

    Open(Key::WRITE_FLYER);
    EXPECT_EQ(announced, std::vector<Key>{Key::WRITE_FLYER});
    // Valid until the scene is left for the menu below; after that the test calls Screen() again.
    CM_ActionScreen& screen = Screen();
    ASSERT_TRUE(screen.IsVisible());
    engine::GameObject* statsCard =
        engine::GameObject::Find(std::string(kCard) + "MissionStatsPlace/MissionStats");
    ASSERT_NE(statsCard, nullptr);
    auto* stats = statsCard->GetComponent<DisplayMissionStats>();
    ASSERT_NE(stats, nullptr);
    EXPECT_TRUE(statsCard->ActiveInHierarchy());
    // The statistics panel must be bound to the action being edited, or its numbers would belong
    // to another plan.
    EXPECT_EQ(stats->currentActionObject.Get(), screen.currentActionObject.Get());
    ASSERT_TRUE(stats->memberNumber.Get() && stats->successChance.Get());
    EXPECT_EQ(stats->memberNumber->GetText(), std::to_string(screen.currentActionData->minMember));
    // Kept for comparison, since the exact chance depends on the content and the members.
    const std::string emptyChance = stats->successChance->GetText();
    ASSERT_TRUE(screen.PlaceInSlot(0, group[0]));
    ASSERT_TRUE(screen.PlaceInSlot(1, group[1]));
    EXPECT_NE(stats->successChance->GetText(), emptyChance)
        << "the panel follows the members placed";
    ASSERT_TRUE(driver.Click(std::string(kCard) + "Assign"));
    EXPECT_FALSE(screen.IsVisible());
    ActionObject* write = ActionOf(Key::WRITE_FLYER);
    ASSERT_NE(write, nullptr);
    // The marker must point to the confirmed action, so that a click on it reopens this one.
    EXPECT_EQ(CityMapController::instance->FindActionMarker(Key::WRITE_FLYER)
                  ->connectedActionObject.Get(),
              write);

    Open(Key::WRITE_FLYER);
    ASSERT_TRUE(screen.IsVisible());
    EXPECT_EQ(screen.currentActionObject.Get(), write) << "reopened, not created again";
    // Puts the third member in place of the second, so the neutral close has a replacement to
    // undo: the second returns to the action and the third is free.
    ASSERT_TRUE(screen.PlaceInSlot(1, group[2]));
    ASSERT_TRUE(driver.Click(std::string(kCard) + "NeutralClose"));
    ASSERT_EQ(ActionOf(Key::WRITE_FLYER), write);
    EXPECT_EQ(group[1]->GetCurrentActionObject(), write);
    EXPECT_EQ(group[2]->GetCurrentActionObject(), nullptr);

    EXPECT_EQ(announced.size(), 1u) << "the card announces an action once";

    Open(Key::BUY_PAPER);
    ASSERT_TRUE(screen.IsVisible());
    ASSERT_TRUE(screen.PlaceInSlot(0, group[2]));
    ASSERT_TRUE(driver.Click(std::string(kCard) + "Cancel"));
    EXPECT_EQ(ActionOf(Key::BUY_PAPER), nullptr);
    EXPECT_EQ(group[2]->GetCurrentActionObject(), nullptr);

    // A member dragged from the bar and let go over a marker.
    DraggedButton::Start(group[2]);
    Open(Key::FIND_MEMBER);
    // Stopped right after the opening, so that the later openings do not place this member again.
    DraggedButton::Stop();
    ASSERT_TRUE(screen.IsVisible());
    EXPECT_EQ(screen.slotMembers[0], group[2]);
    ASSERT_TRUE(driver.Click(std::string(kCard) + "Assign"));
    ASSERT_NE(ActionOf(Key::FIND_MEMBER), nullptr);
    EXPECT_EQ(group[2]->GetCurrentActionObject(), ActionOf(Key::FIND_MEMBER));

    // By keys alone: Return on a filled slot takes its member off, Escape leaves as before.
    Open(Key::WRITE_FLYER);
    ASSERT_TRUE(screen.IsVisible());
    KeyboardPlayer keys(driver);
    // "Slot2" is slot index 1, where the second member sits again after the neutral close.
    ASSERT_TRUE(keys.Use(std::string(kCard) + "MemberSlots/Slot2/" + BarButtonName(group[1])))
        << KeyboardPlayer::Selected();
    EXPECT_EQ(group[1]->GetCurrentActionObject(), nullptr);
    EXPECT_EQ(screen.slotMembers[1], nullptr);
    // Escape counts as a neutral exit here: the member just taken off is back on the action
    // afterwards.
    keys.Key(engine::KeyCode::Escape);
    EXPECT_FALSE(screen.IsVisible());
    EXPECT_EQ(group[1]->GetCurrentActionObject(), write) << "the back key keeps the action";

    // Leaving for the main menu with the screen open and a member moved.
    Open(Key::WRITE_FLYER);
    ASSERT_TRUE(screen.IsVisible());
    // Leaves an unsaved change behind, so the scene change has something to restore.
    ASSERT_TRUE(screen.TakeFromSlot(0));
    ASSERT_TRUE(VOVER_Scene::Load(VOVER_Scene::Menu_Start));
    ASSERT_TRUE(ReachScene(VOVER_Scene::Menu_Start));
    driver.Step(2);
    EXPECT_FALSE(CM_RecreationalScreen::MissionScreenIsVisible());
    // The action hangs below the controller's object and not in the map scene, so it can still be
    // found from the menu.
    ASSERT_NE(ActionOf(Key::WRITE_FLYER), nullptr);
    EXPECT_EQ(ActionOf(Key::WRITE_FLYER)->involvedMember.size(), 2u)
        << "the action stands as it was before that opening";
    EXPECT_EQ(Total(Item::PAPER), paper);
    EXPECT_EQ(Total(Item::MONEY), money);

    ASSERT_TRUE(EnterMap());
    EXPECT_FALSE(CM_RecreationalScreen::MissionScreenIsVisible());
    // A flag left over from the abandoned screen would keep the map from answering.
    EXPECT_FALSE(CityMapController::instance->menuVisible);
    Open(Key::WRITE_FLYER);
    EXPECT_TRUE(Screen().IsVisible()) << "the markers of the next scene answer";
    // The new screen must take up the action kept across the scenes, not make a second one.
    EXPECT_EQ(Screen().currentActionObject.Get(), ActionOf(Key::WRITE_FLYER));
}

// The same planning as above, but each placement is a real drag. Two steps follow each drop so
// that the slots and the copies are up to date before they are read.
TEST_F(ActionScreenPlayTest, membersDraggedWithThePointerFillMoveAndLeaveTheSlotsAndOpenAMarker) {
    std::vector<MemberRef> group;
    ASSERT_NO_FATAL_FAILURE(StartOnTheMap(group));

    Open(Key::WRITE_FLYER);
    CM_ActionScreen& screen = Screen();
    ASSERT_TRUE(screen.IsVisible());
    auto* stats = engine::GameObject::Find(std::string(kCard) + "MissionStatsPlace/MissionStats")
                      ->GetComponent<DisplayMissionStats>();
    const std::string emptyChance = stats->successChance->GetText();
    ASSERT_TRUE(driver.Drag(BarPath(group[0]), SlotPath(0)));
    driver.Step(2);
    EXPECT_EQ(screen.slotMembers[0], group[0]);
    EXPECT_EQ(group[0]->GetCurrentActionObject(), screen.currentActionObject.Get());
    EXPECT_FALSE(Draggable(group[0])) << "a placed member is not dragged from the bar again";
    EXPECT_NE(stats->successChance->GetText(), emptyChance) << "the stats follow the drop";
    EXPECT_NE(driver.Find(CopyPath(0, group[0])), nullptr) << "the slot holds a copy";
    // The button itself stays in its cell on the bar and the slot receives a copy, which is why
    // both can be found at once.
    ASSERT_NE(BarButton(group[0])->gameObject().GetComponentInParent<DragAndDropCell>(), nullptr);
    ASSERT_TRUE(driver.Drag(BarPath(group[1]), SlotPath(1)));
    driver.Step(2);
    EXPECT_EQ(screen.slotMembers[1], group[1]);
    ASSERT_TRUE(driver.Click(std::string(kCard) + "Assign"));
    ActionObject* write = ActionOf(Key::WRITE_FLYER);
    ASSERT_NE(write, nullptr);
    EXPECT_EQ(write->involvedMember.size(), 2u);

    Open(Key::WRITE_FLYER);
    ASSERT_TRUE(screen.IsVisible());
    ASSERT_NE(driver.Find(CopyPath(1, group[1])), nullptr) << "the copies come back at reopening";
    // Slot 0 is taken, so this drop has to free the first member and make his bar button draggable
    // again.
    ASSERT_TRUE(driver.Drag(BarPath(group[2]), SlotPath(0)));
    driver.Step(2);
    EXPECT_EQ(screen.slotMembers[0], group[2]) << "the drop replaces the slot's member";
    EXPECT_EQ(group[0]->GetCurrentActionObject(), nullptr);
    EXPECT_TRUE(Draggable(group[0])) << "the replaced member can be dragged again";
    // The copy is dragged this time, not the bar button, and the member stays on the same action
    // while the slot changes.
    ASSERT_TRUE(driver.Drag(CopyPath(1, group[1]), SlotPath(2)));
    driver.Step(2);
    EXPECT_EQ(screen.slotMembers[1], nullptr);
    EXPECT_EQ(screen.slotMembers[2], group[1]) << "a member moves from slot to slot";
    EXPECT_EQ(group[1]->GetCurrentActionObject(), write);
    // The target is another member's button, so a member need not be dropped on his own place to
    // leave the action.
    ASSERT_TRUE(driver.Drag(CopyPath(2, group[1]), BarPath(group[0])));
    driver.Step(2);
    EXPECT_EQ(screen.slotMembers[2], nullptr) << "dragged back to the bar, the member leaves";
    EXPECT_EQ(group[1]->GetCurrentActionObject(), nullptr);
    EXPECT_EQ(driver.Find(CopyPath(2, group[1])), nullptr);
    // Three edits are pending: a replacement, a move and a removal. The neutral close undoes them
    // together, and the first two members are on the action again.
    ASSERT_TRUE(driver.Click(std::string(kCard) + "NeutralClose"));
    EXPECT_FALSE(screen.IsVisible());
    EXPECT_EQ(group[0]->GetCurrentActionObject(), write) << "the neutral close keeps the plan";
    EXPECT_EQ(group[1]->GetCurrentActionObject(), write);
    EXPECT_EQ(group[2]->GetCurrentActionObject(), nullptr);

    // Let go over a marker on the map: its screen opens with the member in the first slot.
    const engine::Vector2 from = *driver.ScreenPointOf(BarPath(group[2]));
    driver.DragBetween(from, MarkerPoint(Key::BUY_PAPER), 8);
    driver.Step(2);
    // The action is new on this map, so its card is announced first; the member waits for it.
    const CM_UnlockActionScreen* announcement = CM_UnlockActionScreen::instance.Get();
    // The opening waits behind the card, and the dropped member must not be lost in the meantime.
    ASSERT_TRUE(announcement && announcement->IsVisible());
    ASSERT_TRUE(driver.Click("ChapterCanvas/UnlockActionScreen/Holder/Card/Close"));
    driver.Step(2);
    ASSERT_TRUE(screen.IsVisible()) << "the marker opens its screen";
    ASSERT_NE(screen.currentActionData, nullptr);
    EXPECT_EQ(screen.currentActionData->actionKey, Key::BUY_PAPER);
    EXPECT_EQ(screen.slotMembers[0], group[2]);
    EXPECT_EQ(group[2]->GetCurrentActionObject(), ActionOf(Key::BUY_PAPER));
    // A drag left active would affect the next marker opened, so its end is checked too.
    EXPECT_EQ(DragAndDropItem::draggedItem.Get(), nullptr) << "the drag has ended";

    // The keys: Return on the placed member takes it off, Return on its bar button puts it back.
    KeyboardPlayer keys(driver);
    ASSERT_TRUE(keys.Use(CopyPath(0, group[2]))) << KeyboardPlayer::Selected();
    EXPECT_EQ(screen.slotMembers[0], nullptr);
    EXPECT_EQ(group[2]->GetCurrentActionObject(), nullptr);
    // The key press names no slot, so the member goes to the first free one, here slot 0 again.
    ASSERT_TRUE(keys.Use(BarPath(group[2]))) << KeyboardPlayer::Selected();
    EXPECT_EQ(screen.slotMembers[0], group[2]) << "the first free slot takes the bar's member";
    EXPECT_EQ(group[2]->GetCurrentActionObject(), ActionOf(Key::BUY_PAPER));
    EXPECT_FALSE(Draggable(group[2]));
    ASSERT_TRUE(driver.Click(std::string(kCard) + "Assign"));
    EXPECT_EQ(ActionOf(Key::BUY_PAPER)->involvedMember.size(), 1u);
}

// The group's items go into the open action's mission inventory and back by the pointer, and
// nothing is made or lost on the way.
TEST_F(ActionScreenPlayTest, anItemDraggedFromTheGroupsPanelIsPackedForTheMissionAndBack) {
    std::vector<MemberRef> group;
    ASSERT_NO_FATAL_FAILURE(StartOnTheMap(group));
    DataController& run = *DataController::instance.Get();
    // Added before the total is taken, so these 2 are part of the number to be conserved.
    run.groupInventory.Add(Item::INTEL, 2);
    Open(Key::WRITE_FLYER);
    ASSERT_TRUE(Screen().IsVisible());
    ActionObject* action = Screen().currentActionObject.Get();
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(driver.Click("GroupInventoryCanvas/GroupInventory/Tab"));
    // Gives the panel time to slide out; the widgets are dragged by position, so it should have
    // come to rest.
    driver.AdvanceSeconds(0.6);
    CM_InventoryController* panel = CM_InventoryController::instance.Get();
    ASSERT_TRUE(panel && panel->IsVisible());
    std::string from;
    // The path leads to the icon inside the widget, which is where the drag has to start.
    for (const auto& widget : panel->inventoryItems)
        if (widget && widget->itemKey == Item::INTEL) from = PathOf(widget->itemIcon->gameObject());
    ASSERT_FALSE(from.empty()) << "the panel shows the intelligence";
    const int total = Total(Item::INTEL);

    const std::string slot = std::string(kCard) + "MissionInventory/MissionSlot2";
    // One drag moves one piece of this item, so 2 in the group become 1 there and 1 in the pack.
    // As one piece is left, the source widget can serve as the target of the way back.
    ASSERT_TRUE(driver.Drag(from, slot));
    driver.Step(2);
    EXPECT_EQ(action->missionInventory.Count(Item::INTEL), 1) << "one step of the item is packed";
    EXPECT_EQ(run.groupInventory.Count(Item::INTEL), 1);
    EXPECT_EQ(Total(Item::INTEL), total);
    // The widget is checked besides the count, because the data could change without the slot
    // being redrawn.
    auto* widget = driver.FindComponent<InventoryItem>(slot + "/Item");
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->itemKey, Item::INTEL) << "the mission's slot shows what was packed";

    ASSERT_TRUE(driver.Drag(slot + "/Item/Icon", from));
    driver.Step(2);
    EXPECT_EQ(action->missionInventory.Count(Item::INTEL), 0);
    EXPECT_EQ(run.groupInventory.Count(Item::INTEL), 2);
    // The sum is compared after both directions, so a loss on one drag cannot be hidden by a gain
    // on the other.
    EXPECT_EQ(Total(Item::INTEL), total);
}

}  // namespace
