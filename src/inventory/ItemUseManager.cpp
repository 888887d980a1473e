#include "inventory/ItemUseManager.h"

#include <string>

#include "base/GlobalEvent.h"
#include "base/RunState.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "members/InputDistributor.h"

namespace {

using Key = ItemData::ItemKey;

bool Suits(Key item, const MemberData& member) {
    switch (item) {
        case Key::MEDICINE:
            return member.IsMemberInjured();
        case Key::PIECE_OF_ART:
        case Key::SWING_RECORD:
            return true;
        default:
            return false;
    }
}

}  // namespace

void ItemUseManager::Awake() {
    if (ItemUseManager* first = instance.Get(); first && first != this) {
        engine::Log::Warning("Two instances\"" + first->gameObject().Name() + "\" & " +
                             gameObject().Name());
        engine::Destroy(this);
        return;
    }
    instance = engine::Ref<ItemUseManager>(this);
    Install();
}

void ItemUseManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void ItemUseManager::Install() { InputDistributor::apply = &ItemUseManager::Apply; }

void ItemUseManager::Heal(MemberData& member) {
    for (int weeks = member.GetHowLongMemberIsInjured(); weeks > 0; --weeks)
        if (member.Recuperate()) return;
    member.injuredWeeks = 0;
    member.status =
        member.roundsArrested > 0 ? MemberData::Status::arrested : MemberData::Status::active;
}

bool ItemUseManager::Apply(StackInventory& inventory, int inventorySlotID,
                           const std::shared_ptr<MemberData>& memberCopy) {
    const bool inRow = inventorySlotID >= 0 && inventorySlotID < inventory.Size();
    const Key key = inRow ? inventory.SlotKey(inventorySlotID) : Key::NONE;
    engine::Log::Info("Tries to apply \"" + engine::Enum<Key>::Name(key) + "\" on " +
                      (memberCopy ? memberCopy->fullName() : std::string("nobody")));
    RunState* run = RunState::Current();
    if (!run || !memberCopy || !inRow) return false;
    std::shared_ptr<MemberData> member;
    for (const auto& candidate : run->allMemberData)
        if (candidate && candidate->charID == memberCopy->charID) {
            member = candidate;
            break;
        }
    if (!member || !member->IsMemberActive() || !Suits(key, *member)) return false;
    if (inventory.SlotAmount(inventorySlotID) < 1) return false;
    RunState::ItemsMadeOrSpent.Raise(key, inventory.RemoveFromSlot(inventorySlotID, 1, key));
    if (key == Key::MEDICINE)
        Heal(*member);
    else
        run->ChangeMoraleValue(kMoraleGain, true, RunState::moraleChangeReason::inkEvents);
    if (GlobalEvent::Member_ValueChanged.HasSubscribers())
        GlobalEvent::Member_ValueChanged.Raise(*member);
    return true;
}
