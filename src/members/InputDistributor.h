#pragma once

#include <memory>

#include "base/MemberData.h"
#include "base/StackInventory.h"

// Uses an inventory slot's item on a member (medicine on the injured, and the like).
class InputDistributor {
public:
    // The items' effects on members are not part of the game yet: every use is refused, with a
    // log line, and the item stays where it is. True when the item was used.
    static bool ApplyItem(StackInventory& inventory, int slot,
                          const std::shared_ptr<MemberData>& member);
};
