/*
 * Binds the item widgets of a planning window to the mission inventory of one action.
 * SetActionObject chooses the action, and Listen holds the subscription to its ContentChanged
 * event, so a change there comes back through UpdateInventory, which refills the widgets and hands
 * the action to the statistics hook. Items from other windows enter through the InventoryItem hook
 * and PackFrom, while MultiplierToActual limits how much of an item may be taken out again.
 */
#include "planning/CM_MissionInventoryController.h"

#include <algorithm>
#include <string>

#include "base/actions/ActionObject.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "interface/InventoryItem.h"

namespace {

// Prefers the row attached to the action and looks it up otherwise; callers test the result for
// null before use.
ActionData::Ref RowOf(const ActionObject& action) {
    return action.actionData ? action.actionData : action.GetActionData();
}

}  // namespace

void CM_MissionInventoryController::Awake() {
    instance = engine::Ref<CM_MissionInventoryController>(this);
    // The hook captures no controller but asks for the instance at each call, so with no live
    // instance it returns 0.
    InventoryItem::hooks.packIntoMission = [](IInventoryController& from, ItemKey item) {
        CM_MissionInventoryController* mission = instance.Get();
        return mission ? mission->PackFrom(from, item, 1) : 0;
    };
}

void CM_MissionInventoryController::OnDestroy() {
    Listen(false);
    // If another controller has taken over the instance, its registration and hook must survive
    // this one's destruction.
    if (instance.Get() == this) {
        instance = {};
        InventoryItem::hooks.packIntoMission = {};
    }
}

void CM_MissionInventoryController::OnEnable() { Listen(true); }

void CM_MissionInventoryController::OnDisable() { Listen(false); }

void CM_MissionInventoryController::Listen(bool on) {
    // The old subscription is dropped even when turning on, so repeated calls do not refill the
    // widgets twice for one change.
    if (ActionObject* old = listenedTo_.Get())
        old->missionInventory.ContentChanged.Unsubscribe(contentChanged_);
    listenedTo_ = {};
    ActionObject* action = mActionObject.Get();
    if (!on || !action) return;
    contentChanged_ = action->missionInventory.ContentChanged.Subscribe(
        this, [this](ItemKey item, int change) { UpdateInventory(item, change); });
    listenedTo_ = engine::Ref<ActionObject>(action);
}

void CM_MissionInventoryController::SetActionObject(ActionObject* action) {
    if (IsActiveAndEnabled()) Listen(false);
    mActionObject = engine::Ref<ActionObject>(action);
    // While the window is disabled just the reference is stored; OnEnable subscribes to it later.
    if (action && IsActiveAndEnabled()) {
        UpdateInventory();
        Listen(true);
    }
}

void CM_MissionInventoryController::FindWidgets() {
    inventoryItems.clear();
    for (InventoryItem* widget : gameObject().GetComponentsInChildren<InventoryItem>(true))
        inventoryItems.emplace_back(widget);
}

// Both arguments are ignored: a change to one item can shift the slots, so the widgets are
// refilled from the first slot on.
void CM_MissionInventoryController::UpdateInventory(ItemKey, int) {
    ActionObject* action = mActionObject.Get();
    if (!action) return;
    if (inventoryItems.empty()) FindWidgets();
    const std::vector<ItemKey> keys = action->missionInventory.GetSlotItemKeys();
    const std::vector<int> amounts = action->missionInventory.GetSlotItemAmounts();
    const std::size_t shown = std::min(keys.size(), inventoryItems.size());
    for (std::size_t i = 0; i < shown; ++i) {
        InventoryItem* widget = inventoryItems[i].Get();
        if (!widget) continue;
        widget->itemKey = keys[i];
        widget->itemAmount = amounts[i];
        widget->UpdateItem();
    }
    if (showMissionStats) showMissionStats(*action);
}

StackInventory& CM_MissionInventoryController::GetStackInventory() {
    ActionObject* action = mActionObject.Get();
    return action ? action->missionInventory : unbound_;
}

// Caps a removal by what is packed and by the required amount. With 5 packed, 3 required and a
// multiplier of 4, the cap by stock leaves 4, but that would leave 1, so the result is 2. With 2
// packed and 3 required the difference is -1, which the final max turns into 0.
int CM_MissionInventoryController::MultiplierToActual(ItemKey item, int multiplier) {
    int amount = item == ItemKey::MONEY ? multiplier * 10 : multiplier;
    ActionObject* action = mActionObject.Get();
    if (!action) return amount;
    const int packed = action->missionInventory.Count(item);
    amount = std::min(amount, packed);
    if (ActionData::Ref data = RowOf(*action))
        for (const ActionData::RequiredItem& required : data->requiredItems)
            if (required.key == item && packed - amount < required.amount)
                amount = packed - required.amount;
    return std::max(0, amount);
}

int CM_MissionInventoryController::PackFrom(IInventoryController& from, ItemKey item,
                                            int multiplier) {
    ActionObject* action = mActionObject.Get();
    if (!action) return 0;
    ActionData::Ref data = RowOf(*action);
    if (data && data->gainedItem == item && item != ItemKey::NONE) {
        engine::Log::Info("MissionInventory\t" + engine::Enum<ItemKey>::Name(item) + " is what " +
                          engine::Enum<keys::ActionKey>::Name(action->actionKey) +
                          " produces; it is not packed");
        return 0;
    }
    return from.Shift(action->missionInventory, item, multiplier);
}
