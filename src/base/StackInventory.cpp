#include "base/StackInventory.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

StackInventory::StackInventory(int slotCount) : slots(std::max(slotCount, 0)) {}

std::vector<int>& StackInventory::maxSize() {
    static std::vector<int> table;
    return table;
}

void StackInventory::InitialiseStackSize(const ItemData& item) {
    auto& table = maxSize();
    if (table.empty()) table.assign(engine::Enum<ItemKey>::Count(), 0);
    int index = static_cast<int>(item.itemKey);
    if (index >= 0 && index < static_cast<int>(table.size())) table[index] = item.maxStack;
}

int StackInventory::MaxSize(ItemKey item) {
    const auto& table = maxSize();
    int index = static_cast<int>(item);
    return index >= 0 && index < static_cast<int>(table.size()) ? table[index] : 0;
}

int StackInventory::Add(ItemKey item, int positiveValue) {
    if (positiveValue <= 0 || item == ItemKey::NONE) return 0;
    int rest = positiveValue;
    for (auto& slot : slots) {
        if (rest <= 0) break;
        if (slot.itemKey != item || slot.amount >= slot.maxStack) continue;
        int taken = std::min(rest, slot.maxStack - slot.amount);
        slot.amount += taken;
        rest -= taken;
    }
    if (rest >= 1) {
        for (auto& slot : slots) {
            if (rest <= 0) break;
            if (slot.itemKey != ItemKey::NONE) continue;
            slot.Initialise(item);
            int taken = std::min(rest, slot.maxStack);
            slot.amount += taken;
            rest -= taken;
        }
    }
    if (rest != 0) rest -= DealWithOverflow(item, rest);
    int taken = positiveValue - rest;
    if (taken != 0 && send_ContentChanged) ContentChanged.Raise(item, taken);
    return taken;
}

int StackInventory::DealWithOverflow(ItemKey item, int amount) {
    engine::Log::Info("Inventory: tried to add excess \"" + engine::Enum<ItemKey>::Name(item) +
                      "\" \"" + std::to_string(amount) + "\".");
    return overflow ? overflow->Add(item, amount) : 0;
}

int StackInventory::Remove(int absoluteValue, ItemKey item) {
    int wanted = std::abs(absoluteValue);
    int rest = wanted;
    for (int i = Size() - 1; i >= 0 && rest > 0; --i) {
        ItemData& slot = slots[i];
        if (slot.itemKey != item || item == ItemKey::NONE) continue;
        int given = std::min(rest, slot.amount);
        slot.amount -= given;
        rest -= given;
        if (slot.amount <= 0) slot.Initialise(ItemKey::NONE);
    }
    int removed = wanted - rest;
    if (removed != 0) ContentChanged.Raise(item, -removed);
    return -removed;
}

int StackInventory::ChangeBy(int valueChange, ItemKey itemKey) {
    if (valueChange > 0) return Add(itemKey, valueChange);
    if (valueChange < 0) return Remove(-valueChange, itemKey);
    return 0;
}

int StackInventory::AddToSlot(int slot, int positiveValue, ItemKey item) {
    if (positiveValue <= 0 || !ValidSlot(slot)) return 0;
    ItemData& target = slots[slot];
    if (target.itemKey == ItemKey::NONE) target.Initialise(item);
    if (target.itemKey != item) return 0;
    int added = std::max(0, std::min(positiveValue, target.maxStack - target.amount));
    target.amount += added;
    if (added != 0) ContentChanged.Raise(item, added);
    return added;
}

int StackInventory::RemoveFromSlot(int slot, int amount, ItemKey item) {
    if (!ValidSlot(slot)) return 0;
    ItemData& source = slots[slot];
    if (source.itemKey != item) return 0;
    int removed = std::min(std::abs(amount), source.amount);
    source.amount -= removed;
    if (source.amount <= 0) source.Initialise(ItemKey::NONE);
    if (removed != 0) ContentChanged.Raise(item, -removed);
    return -removed;
}

int StackInventory::Shift(StackInventory& target, ItemKey item, int amount) {
    amount = std::min(amount, Count(item));
    amount = std::min(amount, target.SpaceFor(item));
    if (amount <= 0) return 0;
    Remove(amount, item);
    target.Add(item, amount);
    return amount;
}

int StackInventory::Shift(StackInventory& targetInventory, int sourceSlot, int targetSlot,
                          int amount) {
    if (!ValidSlot(sourceSlot) || !targetInventory.ValidSlot(targetSlot)) return 0;
    const ItemData& source = slots[sourceSlot];
    const ItemData& target = targetInventory.slots[targetSlot];
    if (source.itemKey == ItemKey::NONE) return 0;
    if (target.itemKey != ItemKey::NONE && target.itemKey != source.itemKey) return 0;
    ItemKey key = source.itemKey;
    amount = std::min(amount, source.amount);
    amount = std::min(amount, source.maxStack - target.amount);
    if (amount <= 0) return 0;
    RemoveFromSlot(sourceSlot, amount, key);
    int taken = targetInventory.AddToSlot(targetSlot, amount, key);
    // A target that took less than its free space promised must not lose the rest.
    if (taken < amount) AddToSlot(sourceSlot, amount - taken, key);
    return taken;
}

void StackInventory::SwapSlots(int firstID, int secondID) {
    if (!ValidSlot(firstID) || !ValidSlot(secondID)) return;
    // A slot dropped onto itself must not merge with itself and double its stack.
    if (firstID != secondID) {
        ItemData& first = slots[firstID];
        ItemData& second = slots[secondID];
        if (first.itemKey == second.itemKey) {
            int total = first.amount + second.amount;
            second.amount = std::min(second.maxStack, total);
            first.amount = total - second.amount;
            if (first.amount <= 0) first.Initialise(ItemKey::NONE);
        } else {
            std::swap(first, second);
        }
    }
    ContentChanged.Raise(ItemKey::NONE, 0);
}

int StackInventory::Count(ItemKey itemKey) const {
    int total = 0;
    for (const auto& slot : slots)
        if (slot.itemKey == itemKey) total += slot.amount;
    return total;
}

int StackInventory::SpaceFor(ItemKey itemKey) const {
    int room = 0;
    int perStack = MaxSize(itemKey);
    for (const auto& slot : slots) {
        if (slot.itemKey == ItemKey::NONE)
            room += perStack;
        else if (slot.itemKey == itemKey)
            room += perStack - slot.amount;
    }
    return room;
}

StackInventory::ContentList StackInventory::Content() const {
    ContentList content;
    for (const auto& slot : slots) {
        if (slot.itemKey == ItemKey::NONE) continue;
        auto it = std::find_if(content.begin(), content.end(),
                               [&](const auto& e) { return e.first == slot.itemKey; });
        if (it == content.end())
            content.emplace_back(slot.itemKey, slot.amount);
        else
            it->second += slot.amount;
    }
    return content;
}

std::map<ItemData::ItemKey, int> StackInventory::ContentMap() const {
    std::map<ItemKey, int> content;
    for (const auto& [key, amount] : Content()) content[key] = amount;
    return content;
}

std::vector<ItemData::ItemKey> StackInventory::GetSlotItemKeys() const {
    std::vector<ItemKey> keys;
    for (const auto& slot : slots) keys.push_back(slot.itemKey);
    return keys;
}

std::vector<int> StackInventory::GetSlotItemAmounts() const {
    std::vector<int> amounts;
    for (const auto& slot : slots) amounts.push_back(slot.amount);
    return amounts;
}

void StackInventory::Clear() {
    for (auto& slot : slots) slot.Initialise(ItemKey::NONE);
    if (send_ContentChanged) ContentChanged.Raise(ItemKey::NONE, 0);
}

void StackInventory::Sort() {
    ContentList content = Content();
    std::vector<std::pair<ItemKey, ItemData::EffectivityModifier>> modifiers;
    for (const auto& [key, amount] : content) {
        for (const auto& slot : slots)
            if (slot.itemKey == key) {
                modifiers.emplace_back(key, slot.modifier);
                break;
            }
    }
    send_ContentChanged = false;
    Clear();
    for (const auto& [key, amount] : content) Add(key, amount);
    for (const auto& [key, modifier] : modifiers) ApplyMissionModifier(key, modifier);
    send_ContentChanged = true;
    ContentChanged.Raise(ItemKey::NONE, 0);
}

void StackInventory::ApplyMissionModifier(ItemKey action,
                                          const ItemData::EffectivityModifier& pattern) {
    for (auto& slot : slots)
        if (slot.itemKey == action) slot.modifier = pattern;
}

void StackInventory::ApplyMissionModifier(ItemKey item, float success, float reward, float risk,
                                          float savingThrow) {
    ApplyMissionModifier(item, ItemData::EffectivityModifier{success, reward, risk, savingThrow});
}
