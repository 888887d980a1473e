#pragma once

#include <memory>

#include "base/MemberData.h"
#include "base/StackInventory.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

// What an item does when it is dropped on a member: medicine heals the injured, a piece of art
// or a swing record cheers the whole group up. Every other item is refused.
class ItemUseManager : public engine::Behaviour {
public:
    static inline engine::Ref<ItemUseManager> instance;

    static constexpr int kMoraleGain = 20;

    // Takes one unit from the slot and applies it to the group member with the copy's id; false
    // (and nothing changed) when the item does not suit the member or the slot is empty.
    static bool Apply(StackInventory& inventory, int inventorySlotID,
                      const std::shared_ptr<MemberData>& memberCopy);
    // Lends these rules to the input distributor below this layer.
    static void Install();
    // Heals at once: the weekly recovery repeated for the weeks still to go, so a member marked
    // injured with none left is healed too.
    static void Heal(MemberData& member);

protected:
    void Awake() override;
    void OnDestroy() override;
};
