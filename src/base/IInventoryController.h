#pragma once

#include "base/ItemData.h"
#include "base/StackInventory.h"

// What every window that shows an inventory offers the slot widgets and the drag and drop,
// which reach the window only through it.
class IInventoryController {
public:
    using ItemKey = ItemData::ItemKey;

    virtual ~IInventoryController() = default;

    virtual int Shift(StackInventory& targetInventory, ItemKey item, int multiplier);
    // A source slot outside the row moves nothing.
    virtual int Shift(StackInventory& targetInventory, int slotSourceID, int slotTargetID,
                      int multiplier);
    virtual void SwapSlots(int firstSlot, int secondSlot);
    virtual StackInventory& GetStackInventory() = 0;
    virtual int MultiplierToActual(ItemKey item, int multiplier);

    // One move means ten money or one of anything else, never more than the inventory holds.
    static int MultiplierToActual(const StackInventory& inventory, ItemKey item, int multiplier);
};
