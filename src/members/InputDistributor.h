#pragma once

#include <functional>
#include <memory>

#include "base/MemberData.h"
#include "base/StackInventory.h"

// Uses an inventory slot's item on a member (medicine on the injured, and the like).
class InputDistributor {
public:
    using Use = std::function<bool(StackInventory&, int, const std::shared_ptr<MemberData>&)>;
    // The rules of item use live above this layer, which lends them here.
    static inline Use apply;

    // True when the item was used. Without the rules every use is refused, with a log line,
    // and the item stays where it is.
    static bool ApplyItem(StackInventory& inventory, int slot,
                          const std::shared_ptr<MemberData>& member);
};
