#pragma once

#include <vector>

#include "base/IInventoryController.h"
#include "base/ItemData.h"
#include "base/StackInventory.h"
#include "citymap/UI_CityMap.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "interface/InventoryItem.h"
#include "ui/MenueBase_VOVER.h"

class CM_InventoryOpener;

// The group inventory on the city map, a card beside the action screens: the group's items
// to sort, read about, pack for the open action, throw away or give to a member.
class CM_InventoryController : public MenueBase_VOVER,
                               public IInventoryController,
                               public InventoryItemSelection,
                               public CityMapWindow {
public:
    // The panel of the loaded chapter scene, for the inventory key and the back key.
    static inline engine::Ref<CM_InventoryController> instance;

    CM_InventoryController() { priorityGroup = kPlanningPriorityGroup; }

    engine::Ref<engine::GameObject> darkeningPlane;
    std::vector<engine::Ref<InventoryItem>> inventoryItems;
    StackInventory* currentTarget = nullptr;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> sortButtonText;
    engine::Ref<engine::Text> trashButtonText;
    engine::Ref<CM_InventoryOpener> opener;
    engine::Ref<engine::Text> infoTitle;
    engine::Ref<engine::Text> infoDescription;
    // One per slot widget, shown on the widget the keys reached.
    std::vector<engine::Ref<engine::GameObject>> focusFrames;

    bool IsVisible() const override;
    void SetVisible(bool show) override;
    void Open() override;
    void Close() override;
    void InstantClose();
    void UpdateInventory(ItemData::ItemKey item = ItemData::ItemKey::NONE, int change = 0);
    void UpdateLanguage();
    void Button_SortInventory();
    void SelectItem(InventoryItem& item) override;
    void CLearInfo();

    int Shift(StackInventory& targetInventory, ItemKey item, int multiplier) override;
    int Shift(StackInventory& targetInventory, int slotSourceID, int slotTargetID,
              int multiplier) override;
    void SwapSlots(int firstSlot, int secondSlot) override;
    StackInventory& GetStackInventory() override;
    int MultiplierToActual(ItemKey item, int multiplier) override;

    // Tab and the arrows walk the slots, Return reads the reached one. True when taken.
    bool HandleKey(engine::KeyCode key);
    int FocusedSlot() const { return focused_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CollectWidgets();
    void Listen(bool on);
    void MoveFocus(int step);

    StackInventory unbound_{0};
    bool listening_ = false;
    int focused_ = -1;
};
