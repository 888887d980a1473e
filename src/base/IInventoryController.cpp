#include "base/IInventoryController.h"

#include <algorithm>

int IInventoryController::Shift(StackInventory& targetInventory, ItemKey item, int multiplier) {
    return GetStackInventory().Shift(targetInventory, item, MultiplierToActual(item, multiplier));
}

int IInventoryController::Shift(StackInventory& targetInventory, int slotSourceID, int slotTargetID,
                                int multiplier) {
    StackInventory& own = GetStackInventory();
    if (slotSourceID < 0 || slotSourceID >= own.Size()) return 0;
    int amount = MultiplierToActual(own.SlotKey(slotSourceID), multiplier);
    return own.Shift(targetInventory, slotSourceID, slotTargetID, amount);
}

void IInventoryController::SwapSlots(int firstSlot, int secondSlot) {
    GetStackInventory().SwapSlots(firstSlot, secondSlot);
}

int IInventoryController::MultiplierToActual(ItemKey item, int multiplier) {
    return MultiplierToActual(GetStackInventory(), item, multiplier);
}

int IInventoryController::MultiplierToActual(const StackInventory& inventory, ItemKey item,
                                             int multiplier) {
    int wanted = item == ItemKey::MONEY ? multiplier * 10 : multiplier;
    return std::max(0, std::min(inventory.Count(item), wanted));
}
