#include "members/InputDistributor.h"

#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"

bool InputDistributor::ApplyItem(StackInventory& inventory, int slot,
                                 const std::shared_ptr<MemberData>& member) {
    if (apply) return apply(inventory, slot, member);
    const std::string item =
        slot >= 0 && slot < inventory.Size()
            ? std::string(engine::Enum<ItemData::ItemKey>::Name(inventory.SlotKey(slot)))
            : "slot " + std::to_string(slot);
    engine::Log::Warning("InputDistributor\t" + item + " cannot be used on " +
                         (member ? member->fullName() : std::string("nobody")) + " yet");
    return false;
}
