#pragma once

#include <map>
#include <utility>
#include <vector>

#include "base/ItemData.h"
#include "engine/core/Event.h"

// A fixed row of item stacks. Adding tops up existing stacks before it opens new ones;
// removing takes from the last slot backwards. Whatever does not fit goes on to the overflow
// inventory its owner gives it (the group inventory's is the controller's excess inventory).
class StackInventory {
public:
    using ItemKey = ItemData::ItemKey;
    // Keys in the order they first appear in the row.
    using ContentList = std::vector<std::pair<ItemKey, int>>;

    static constexpr int kDefaultSlots = 4;

    std::vector<ItemData> slots;
    engine::Event<ItemKey, int> ContentChanged;
    bool send_ContentChanged = true;
    StackInventory* overflow = nullptr;

    explicit StackInventory(int slotCount = kDefaultSlots);
    StackInventory(const StackInventory&) = delete;
    StackInventory& operator=(const StackInventory&) = delete;
    virtual ~StackInventory() = default;

    static void InitialiseStackSize(const ItemData& item);
    static int MaxSize(ItemKey item);

    int Add(ItemKey item, int positiveValue);
    virtual int DealWithOverflow(ItemKey item, int amount);
    int Remove(int absoluteValue, ItemKey item);
    int ChangeBy(int valueChange, ItemKey itemKey);
    int AddToSlot(int slot, int positiveValue, ItemKey item);
    int RemoveFromSlot(int slot, int amount, ItemKey item);
    int Shift(StackInventory& target, ItemKey item, int amount);
    int Shift(StackInventory& targetInventory, int sourceSlot, int targetSlot, int amount);
    void SwapSlots(int firstID, int secondID);

    int Count(ItemKey itemKey) const;
    int SpaceFor(ItemKey itemKey) const;
    ContentList Content() const;
    std::map<ItemKey, int> ContentMap() const;
    int Size() const { return static_cast<int>(slots.size()); }
    ItemKey SlotKey(int slotID) const { return slots[slotID].itemKey; }
    int SlotAmount(int slotID) const { return slots[slotID].amount; }
    std::vector<ItemKey> GetSlotItemKeys() const;
    std::vector<int> GetSlotItemAmounts() const;
    ItemData SlotCopy(int i) const { return slots[i]; }
    std::vector<ItemData> Copy() const { return slots; }

    void Clear();
    void Sort();
    void ApplyMissionModifier(ItemKey action, const ItemData::EffectivityModifier& pattern);
    void ApplyMissionModifier(ItemKey item, float success, float reward, float risk,
                              float savingThrow);

private:
    bool ValidSlot(int slot) const { return slot >= 0 && slot < Size(); }
    static std::vector<int>& maxSize();
};
