/*
 * Gives the planning-screen tests a small world whose run has been emptied of rows, members and
 * items, with both action screens built on a fresh canvas. A test adds rows, stock and members
 * through the fixture, opens a screen by action key, then reads back the action objects under the
 * run and the item totals. A running drag lives in static fields of DragAndDropItem, so what
 * DraggedButton::Start sets up outlives the call until Stop clears it, which the fixture's
 * destructor also does.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/actions/ActionObject.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/DragAndDropCell.h"
#include "citymap/DragAndDropItem.h"
#include "citymap/MarkerServices.h"
#include "citymap/UI_CityMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"
#include "game/DataController.h"
#include "planning/ActionScreenBuilder.h"
#include "planning/CM_ActionScreen.h"
#include "support/TestWorld.h"
#include "ui/TutorialManager.h"
#include "ui/UI_Management.h"
#include "ui/UserInput.h"

// A member button of the bar as far as a drag reads it.
class DraggedButton : public engine::Behaviour, public DragAndDropMember {
public:
    std::shared_ptr<MemberData> member;
    std::shared_ptr<MemberData> DraggedMember() const override { return member; }
    void TakeMember(const std::shared_ptr<MemberData>& m) override { member = m; }
    void SetDragAndDrop(bool) override {}
    void SetAllowedToTalk(bool) override {}
    void HideTooltip() override {}

    static constexpr const char* kTemplate = "DraggedMember";

    // A drag of this member that is still running, out of a cell of the bar that hands out
    // copies, as a drop on a slot reads it.
    static DraggedButton& Start(const std::shared_ptr<MemberData>& dragged) {
        // The item and the button sit on the same object, so code that holds the dragged item can
        // reach the member through its sibling component.
        engine::RegisterTemplate(kTemplate, [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<DragAndDropItem>()->type = DragAndDropItem::Type::Member;
            root.AddComponent<DraggedButton>();
        });
        auto* source = engine::RectTransform::CreateObject("BarCell", nullptr)
                           ->gameObject()
                           .AddComponent<DragAndDropCell>();
        source->cellType = DragAndDropCell::CellType::MemberBarSlot;
        source->unlimitedSource = true;
        engine::GameObject* object = engine::Instantiate(kTemplate, &source->gameObject());
        auto* button = object->GetComponent<DraggedButton>();
        // The member is set after instantiation because the template is registered under one fixed
        // name and its builder captures nothing, while each drag may carry a different member.
        button->member = dragged;
        // No pointer event takes part: filling these statics is what makes the drag count as
        // running.
        DragAndDropItem::draggedItem =
            engine::Ref<DragAndDropItem>(object->GetComponent<DragAndDropItem>());
        DragAndDropItem::sourceCell = engine::Ref<DragAndDropCell>(source);
        DragAndDropItem::icon = engine::Ref<engine::GameObject>(engine::GameObject::Create("Icon"));
        return *button;
    }
    static void Stop() {
        // The icon reference is empty when no drag was started, so Stop may run in the teardown of
        // every test. The dragged object and its cell are let go here but not destroyed.
        if (engine::GameObject* shown = DragAndDropItem::icon.Get()) engine::Destroy(shown);
        DragAndDropItem::draggedItem = {};
        DragAndDropItem::sourceCell = {};
        DragAndDropItem::icon = {};
        // Start leaves this flag alone, so a drop delivered in one test would still count as
        // delivered in the next drag if it were not reset here.
        DragAndDropItem::dropDelivered = false;
    }
};

// Both action screens as the chapter scene builds them, over a run with rows, members and
// items the test gives.
class ScreenFixture {
public:
    using Key = keys::ActionKey;
    using Item = ItemData::ItemKey;
    using MemberRef = std::shared_ptr<MemberData>;

    // Declared first, so it is constructed before the members below and destroyed after them.
    TestWorld world;
    engine::LogCapture log;
    DataController* run = nullptr;
    engine::GameObject* canvas = nullptr;
    ActionScreenBuilder::Screens screens;
    std::vector<MemberRef> members;

    ScreenFixture() {
        MarkerServices::Reset();
        TutorialManager::SetTutorialsOn(false);
        run = world.AddController();
        // The controller gets one step before its lists are emptied, so anything its start-up puts
        // there is gone when the test adds its own rows.
        world.driver.Step();
        run->allActionData.clear();
        run->allMemberData.clear();
        run->actionTokens.clear();
        run->groupInventory.Clear();
        run->excessInventory.Clear();
        engine::GameObject::Create("UI_Management")->AddComponent<UI_Management>();
        engine::GameObject::Create("UserInput")->AddComponent<UserInput>();
        BuildScreens();
    }
    ~ScreenFixture() {
        MarkerServices::Reset();
        // The hooks are static, so callbacks left by one test would otherwise still be called in
        // the next one.
        UserInput::hooks = {};
        DraggedButton::Stop();
    }

    void BuildScreens() {
        auto* rect = engine::RectTransform::CreateObject("ChapterCanvas", nullptr);
        canvas = &rect->gameObject();
        auto* registry = canvas->AddComponent<UI_CityMap>();
        screens = ActionScreenBuilder::Build(*rect, *registry);
    }

    // Adds an unlocked row that needs no building and no items, so a test states just the
    // conditions it is about. The run holds the row by shared pointer: the returned reference
    // survives further calls, but not the clearing of allActionData unless someone else still
    // holds the row. A key used twice gives two rows, as nothing checks for duplicates.
    ActionData& Row(Key key, keys::MissionType type = keys::MissionType::Normal,
                    int minMember = 1) {
        auto row = std::make_shared<ActionData>();
        row->actionKey = key;
        row->actionType = keys::ActionType::WRITE_FLYER;
        row->missionType = type;
        row->requiredBuilding = std::string(ActionData::kNoBuilding);
        row->unlocked = true;
        row->minMember = minMember;
        row->duration = 1;
        run->allActionData.push_back(row);
        return *row;
    }

    static void Requires(ActionData& row, Item item, int amount) {
        row.requiredItems.push_back({item, amount});
    }

    // The stack size is registered from a temporary ItemData before the items are added, so the
    // limit the test asks for is already known when the inventory is filled.
    void Own(Item key, int amount, int maxStack = 50) {
        ItemData item;
        item.itemKey = key;
        item.maxStack = maxStack;
        StackInventory::InitialiseStackSize(item);
        run->groupInventory.Add(key, amount);
    }

    // The ID is taken from the list's size before the push: the first member gets 1 and the last
    // name "1", the third gets 3. The fixture and the run share the same object, so a change made
    // by the test is seen by the run.
    MemberRef AddMember(MemberData::Status status = MemberData::Status::active) {
        auto member = std::make_shared<MemberData>();
        member->charID = static_cast<int>(members.size()) + 1;
        member->surName = "Member";
        member->lastName = std::to_string(member->charID);
        member->status = status;
        members.push_back(member);
        run->allMemberData.push_back(member);
        return member;
    }

    // A marker that never wakes: the screens only read its district and pin.
    CM_ActionMarker& Marker(Key key) {
        engine::GameObject* object = engine::GameObject::Create("Marker_" + KeyName(key));
        // This has to come before AddComponent, because a component added to an active object
        // would wake.
        object->SetActive(false);
        auto* marker = object->AddComponent<CM_ActionMarker>();
        marker->actionKey = marker->m_Action = key;
        return *marker;
    }

    // A key without a row falls through to the normal action screen, just like a row of the Normal
    // type. Any other mission type goes to the recreational screen.
    CM_RecreationalScreen& ScreenFor(Key key) {
        ActionData::Ref row = run->FindActionData(key);
        if (row && row->missionType != keys::MissionType::Normal) return *screens.recreational;
        return *screens.action;
    }

    // Each call makes a new marker, even for a key that was opened before. If no row has the key,
    // the screen is handed an empty reference.
    CM_RecreationalScreen& Open(Key key, bool dragged = false) {
        CM_RecreationalScreen& screen = ScreenFor(key);
        ActionData::Ref row = run->FindActionData(key);
        screen.InitiateActionScreen(row, Marker(key), dragged);
        return screen;
    }

    // An action that is already being destroyed can still be listed among the run's children, so
    // it is filtered out here and does not count in ActionOf or Total either.
    std::vector<ActionObject*> Actions() const {
        std::vector<ActionObject*> found;
        for (const auto& child : run->gameObject().Children())
            if (auto* action = child->GetComponent<ActionObject>())
                if (!child->IsBeingDestroyed()) found.push_back(action);
        return found;
    }

    ActionObject* ActionOf(Key key) const {
        for (ActionObject* action : Actions())
            if (action->actionKey == key) return action;
        return nullptr;
    }

    // Group, excess and every action's packed items together.
    int Total(Item item) const {
        // With 3 in the group, 1 in excess and 2 packed for an action this gives 6. Moving items
        // between these places must leave the sum unchanged, which shows whether a screen lost or
        // doubled any.
        int total = run->groupInventory.Count(item) + run->excessInventory.Count(item);
        for (ActionObject* action : Actions()) total += action->missionInventory.Count(item);
        return total;
    }

    static std::string KeyName(Key key) { return engine::Enum<Key>::Name(key); }
};
