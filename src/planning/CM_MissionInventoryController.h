#pragma once

#include <functional>
#include <vector>

#include "base/IInventoryController.h"
#include "base/ItemData.h"
#include "base/StackInventory.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class ActionObject;
class InventoryItem;

// The mission inventory of the open action: the items packed for it. A required item never
// leaves below its required amount while it is packed, and money moves in steps of ten.
class CM_MissionInventoryController : public engine::Behaviour, public IInventoryController {
public:
    static inline engine::Ref<CM_MissionInventoryController> instance;
    // The mission-statistics panel that follows the packed items.
    static inline std::function<void(ActionObject&)> showMissionStats;

    std::vector<engine::Ref<InventoryItem>> inventoryItems;

    ActionObject* GetActionObject() const { return mActionObject.Get(); }
    void SetActionObject(ActionObject* action);

    void UpdateInventory(ItemData::ItemKey item = ItemData::ItemKey::NONE, int change = 0);

    StackInventory& GetStackInventory() override;
    int MultiplierToActual(ItemKey item, int multiplier) override;
    // One step of an item from another window into this mission inventory; an action never
    // packs the item it produces.
    int PackFrom(IInventoryController& from, ItemKey item, int multiplier);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Listen(bool on);
    void FindWidgets();

    engine::Ref<ActionObject> mActionObject;
    engine::Ref<ActionObject> listenedTo_;
    engine::SubscriptionId contentChanged_ = 0;
    StackInventory unbound_{0};
};
