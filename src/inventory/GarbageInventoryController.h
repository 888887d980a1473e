#pragma once

#include <memory>
#include <vector>

#include "base/IInventoryController.h"
#include "base/ItemData.h"
#include "base/StackInventory.h"
#include "citymap/UI_CityMap.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "interface/InventoryItem.h"
#include "ui/MenueBase_VOVER.h"

// A window over one inventory: either the excess window over the items the group had no room
// for, which pushes them back or throws them away and closes once it is empty, or a private
// bin, which with `instantClear` destroys whatever is dropped into it.
class GarbageInventoryController : public MenueBase_VOVER,
                                   public IInventoryController,
                                   public CityMapWindow {
public:
    GarbageInventoryController() { priorityGroup = kPlanningPriorityGroup; }

    StackInventory* binInventory = nullptr;
    bool instantClear = false;
    bool useGroupInventoryExcess = false;
    std::vector<engine::Ref<InventoryItem>> inventoryItems;
    engine::Ref<engine::Text> excessTitleText;
    engine::Ref<engine::Text> pushButtonText;
    engine::Ref<engine::Text> trashallButtonText;

    bool IsVisible() const override;
    void SetVisible(bool show) override;
    void Open() override;
    void Close() override;
    void UpdateLanguage();
    void UpdateInventory(ItemData::ItemKey item, int change);
    void Button_EmptyGarbage();
    void Button_PushToGroupInventory();
    void CheckClose();

    int Shift(StackInventory& targetInventory, ItemKey item, int multiplier) override;
    int Shift(StackInventory& targetInventory, int slotSourceID, int slotTargetID,
              int multiplier) override;
    void SwapSlots(int firstSlot, int secondSlot) override;
    StackInventory& GetStackInventory() override;
    int MultiplierToActual(ItemKey item, int multiplier) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::GameObject* Root() const;
    bool HasTexts() const;

    std::unique_ptr<StackInventory> ownBin_;
    StackInventory unbound_{0};
    bool listening_ = false;
    bool languageListening_ = false;
};
