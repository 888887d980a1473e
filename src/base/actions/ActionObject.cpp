#include "base/actions/ActionObject.h"

#include <algorithm>

#include "base/RunState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"

namespace {

using Item = ItemData::ItemKey;
using Modifier = keys::ItemModifier;

bool SameID(const ActionObject::MemberRef& a, const ActionObject::MemberRef& b) {
    return a && b && a->charID == b->charID;
}

}  // namespace

void ActionObject::RegisterTemplate() {
    engine::RegisterTemplate(std::string(kTemplateName),
                             [](engine::GameObject& root) { root.AddComponent<ActionObject>(); });
}

ActionObject* ActionObject::Create(keys::ActionKey key) {
    RunState* controller = RunState::Current();
    if (!engine::HasTemplate(kTemplateName)) RegisterTemplate();
    engine::GameObject* object =
        engine::Instantiate(kTemplateName, controller ? &controller->RunObject() : nullptr);
    object->SetName(engine::Enum<keys::ActionKey>::Name(key));
    return object->GetComponent<ActionObject>();
}

void ActionObject::Awake() {
    if (RunState* controller = RunState::Current()) controller->currentActionObject = this;
    cameraPosition.distance = keys::CameraDistance::Default;
    contentChanged_ = missionInventory.ContentChanged.Subscribe(
        [this](Item item, int change) { UpdateMissionItemModifiers(item, change); });
}

void ActionObject::OnDestroy() { missionInventory.ContentChanged.Unsubscribe(contentChanged_); }

std::string ActionObject::KeyName() const { return engine::Enum<keys::ActionKey>::Name(actionKey); }

bool ActionObject::Initialise(keys::ActionKey key) {
    RunState* controller = RunState::Current();
    ActionData::Ref row = controller ? controller->FindActionData(key) : nullptr;
    if (!row) return false;
    Initialise(row);
    return true;
}

void ActionObject::Initialise(const ActionData::Ref& data) {
    actionData = data;
    actionKey = data->actionKey;
    duration = data->duration;
    minMember = data->minMember;
    currentMissionRisk = data->mission_risk;
}

ActionData::Ref ActionObject::GetActionData() const {
    RunState* controller = RunState::Current();
    return controller ? controller->FindActionData(actionKey) : nullptr;
}

bool ActionObject::isRecreational() const {
    return actionData && actionData->missionType == keys::MissionType::Recreational;
}

void ActionObject::AddNewMember(const MemberRef& newMember) {
    if (!newMember) return;
    if (std::any_of(involvedMember.begin(), involvedMember.end(),
                    [&](const MemberRef& m) { return SameID(m, newMember); }))
        return;
    RunState* controller = RunState::Current();
    if (!isRecreational() && controller && actionData)
        controller->ChangeEnergy(*newMember, actionData->energyInfluence);
    involvedMember.push_back(newMember);
    UpdateBoniMaliSum();
    MemberOccupied.Raise(*newMember, true);
    engine::Log::Info(KeyName() + ": added " + newMember->fullName());
    if (!controller) engine::Log::Error("NO DATACONTROLLER REFERENCED.");
}

void ActionObject::RemoveMember(const MemberRef& removeMember) {
    if (!removeMember) return;
    RunState* controller = RunState::Current();
    if (!isRecreational() && controller && actionData)
        controller->ChangeEnergy(*removeMember, -actionData->energyInfluence);
    std::erase_if(involvedMember,
                  [&](const MemberRef& m) { return m.get() == removeMember.get(); });
    UpdateBoniMaliSum();
    MemberOccupied.Raise(*removeMember, false);
    if (removeMember->currentActionKey == actionKey) {
        removeMember->weeksBusy = 0;
        removeMember->SetCurrentActionObject(nullptr);
    }
}

void ActionObject::UpdateBoniMaliSum() {
    if (!actionData) return;
    CountBoniMaliApplications(actionData->boni, involvedMember, true, activeBoni);
    CountBoniMaliApplications(actionData->mali, involvedMember, false, activeMali);
}

void ActionObject::CountBoniMaliApplications(const BoniMaliHelper::BoniMaliCollection& collection,
                                             std::span<const MemberRef> members, bool,
                                             std::vector<MemberData::Gender>& active) {
    active.assign(static_cast<size_t>(collection.Length()), MemberData::Gender::none);
    size_t position = 0;
    auto mark = [&](auto matches) {
        for (const MemberRef& member : members)
            if (member && matches(*member)) {
                active[position] = member->gender;
                break;
            }
        ++position;
    };
    for (auto view : collection.politics)
        mark([&](const MemberData& m) { return m.politicalView == view; });
    for (auto job : collection.jobs)
        mark([&](const MemberData& m) { return m.occupationCategory == job; });
    for (auto quirk : collection.quirks)
        mark([&](const MemberData& m) { return m.characterQuirk == quirk; });
}

int ActionObject::UpdateMissionRisk() {
    if (actionData) currentMissionRisk = actionData->MissionRisk(m_districtKey);
    return currentMissionRisk;
}

int ActionObject::ChangeSpecificItemData(Item itemKey, int changeByAmount) {
    if (actionData && itemKey == actionData->gainedItem) return 0;
    const bool wasPacked = missionInventory.Count(itemKey) > 0;
    int changed = missionInventory.ChangeBy(changeByAmount, itemKey);
    if (changed != 0) {
        RunState::ItemsMadeOrSpent.Raise(itemKey, changed);
        if (changed > 0 && !wasPacked) UpdateMissionItemModifiers(itemKey, changed);
        return changed;
    }
    engine::Log::Info(std::to_string(changeByAmount) + " " + engine::Enum<Item>::Name(itemKey) +
                      " could not be added (Inventory full / Mission reward?)");
    return 0;
}

void ActionObject::UpdateMissionItemModifiers(Item itemKey, int changedAmount) {
    if (itemKey == Item::NONE || changedAmount <= 0 || !actionData) return;
    const ItemData* row = RunState::FindBaseItemData(itemKey);
    if (!row) return;
    missionInventory.ApplyMissionModifier(
        itemKey, row->modifier.success * actionData->Effectivity(itemKey, Modifier::SUCCESS),
        row->modifier.reward * actionData->Effectivity(itemKey, Modifier::REWARD),
        row->modifier.risk * actionData->Effectivity(itemKey, Modifier::RISK),
        row->modifier.savingThrow * actionData->Effectivity(itemKey, Modifier::SAVINGTHROW));
}

void ActionObject::SubstractMissionCosts() {
    if (!actionData) return;
    for (const ActionData::RequiredItem& cost : actionData->requiredItems) {
        if (missionInventory.Count(cost.key) >= cost.amount)
            RunState::ItemsMadeOrSpent.Raise(cost.key,
                                             missionInventory.Remove(cost.amount, cost.key));
        else
            engine::Log::Warning(KeyName() + " object tried to reduce " +
                                 engine::Enum<Item>::Name(cost.key) + " below zero");
    }
}

void ActionObject::RefundMissionInventory() {
    RunState* controller = RunState::Current();
    if (!controller) {
        engine::Log::Error("NO DATACONTROLLER REFERENCED.");
        return;
    }
    // Only what the group took is a move; what found no room there is lost and is not told.
    for (const auto& [item, amount] : missionInventory.Content())
        RunState::ItemsMadeOrSpent.Raise(
            item, -controller->ChangeSpecificItemData(item, amount, true, false,
                                                      RunState::supporterChangeReason::NONE));
    missionInventory.Clear();
}

void ActionObject::RestoreInventoryState(std::span<const ItemData> items) {
    RunState* controller = RunState::Current();
    if (!controller) return;
    // Only what differs from the layout moves. Refunding the whole pack first would push it
    // past a full group into the excess window, which empties at the next chapter start.
    for (int i = 0; i < missionInventory.Size(); ++i) {
        const Item key = missionInventory.SlotKey(i);
        if (key == Item::NONE) continue;
        const bool sameKind = i < static_cast<int>(items.size()) && items[i].itemKey == key;
        const int keep = sameKind ? std::max(0, items[i].amount) : 0;
        const int surplus = missionInventory.SlotAmount(i) - keep;
        if (surplus <= 0) continue;
        // What finds no room in the group or the excess stays packed rather than be lost.
        const int given = controller->ChangeSpecificItemData(key, surplus, false, false,
                                                             RunState::supporterChangeReason::NONE);
        if (given <= 0) continue;
        RunState::ItemsMadeOrSpent.Raise(key, -given);
        missionInventory.RemoveFromSlot(i, given, key);
    }
    for (size_t i = 0; i < items.size() && static_cast<int>(i) < missionInventory.Size(); ++i) {
        const ItemData& wanted = items[i];
        if (wanted.itemKey == Item::NONE || wanted.amount <= 0) continue;
        const int slot = static_cast<int>(i);
        const int held = missionInventory.SlotKey(slot) == wanted.itemKey
                             ? missionInventory.SlotAmount(slot)
                             : 0;
        const int shortfall = wanted.amount - held;
        if (shortfall <= 0) continue;
        // What left the pack at this opening went to the excess when the group was full, so it
        // comes back from there first.
        const int fromExcess = -controller->excessInventory.Remove(shortfall, wanted.itemKey);
        int placed = missionInventory.AddToSlot(slot, fromExcess, wanted.itemKey);
        if (placed < fromExcess)
            controller->excessInventory.Add(wanted.itemKey, fromExcess - placed);
        if (placed < shortfall) {
            const int taken =
                -controller->ChangeSpecificItemData(wanted.itemKey, -(shortfall - placed), false,
                                                    false, RunState::supporterChangeReason::NONE);
            // A move: the group's loss was told as spent, so the same amount is told back.
            if (taken > 0) RunState::ItemsMadeOrSpent.Raise(wanted.itemKey, taken);
            const int fromGroup = missionInventory.AddToSlot(slot, taken, wanted.itemKey);
            // A slot that cannot hold all of it (a smaller stack) must not eat the rest.
            if (fromGroup < taken)
                RunState::ItemsMadeOrSpent.Raise(
                    wanted.itemKey, -controller->ChangeSpecificItemData(
                                        wanted.itemKey, taken - fromGroup, false, false,
                                        RunState::supporterChangeReason::NONE));
            placed += fromGroup;
        }
        if (placed > 0) UpdateMissionItemModifiers(wanted.itemKey, placed);
    }
}

void ActionObject::ForceEndAction() {
    // Whatever is still packed goes back, also after the first week: destroying the object
    // would otherwise destroy the items with it.
    if (actionStartedThisWeek || !missionInventory.Content().empty()) {
        engine::Log::Info("Refund: " + KeyName() + " Mission Inventory.");
        RefundMissionInventory();
    }
    // An empty entry would never leave the list.
    std::erase(involvedMember, nullptr);
    while (!involvedMember.empty()) {
        MemberRef member = involvedMember.back();
        // A member whose record is already gone has nothing to be taken off; the slot goes.
        if (!member) {
            engine::Log::Warning("Force End Action(" + KeyName() + ") dropped an empty slot.");
            involvedMember.pop_back();
            continue;
        }
        engine::Log::Info("Force End Action(" + KeyName() + ")removed: " + member->fullName());
        if (member->GetCurrentActionObject() == this)
            member->RemoveMemberFromAction();
        else
            RemoveMember(member);
    }
    engine::DestroyImmediate(&gameObject());
}

void ActionObject::AddActionAsDelinquency(MemberData& memberData) {
    DelinquencyData offence;
    offence.name = KeyName();
    if (RunState* controller = RunState::Current()) offence.date = controller->GetCurrentDate();
    offence.lifespan = actionData ? actionData->mission_risk : 0;
    memberData.delinquencies.push_back(std::move(offence));
}

ActionObject_serialised ActionObject::Serialise() const {
    ActionObject_serialised record;
    record.actionKey = actionKey;
    record.duration = duration;
    record.currentMissionRisk = currentMissionRisk;
    record.m_districtKey = m_districtKey;
    for (const auto& [item, amount] : missionInventory.Content())
        record.missionInventory[item] += amount;
    for (const MemberRef& member : involvedMember)
        record.involvedMemberIDs.push_back(member->charID);
    for (const MemberRef& person : additionalChars)
        record.additionalCharIDs.push_back(person->charID);
    record.doEveryWeek = doEveryWeek;
    record.actionStartedThisWeek = actionStartedThisWeek;
    return record;
}

void ActionObject::Deserialise(const ActionObject_serialised& serialisation) {
    Initialise(serialisation.actionKey);
    duration = serialisation.duration;
    currentMissionRisk = serialisation.currentMissionRisk;
    m_districtKey = serialisation.m_districtKey;
    missionInventory.Clear();
    for (const auto& [item, amount] : serialisation.missionInventory)
        missionInventory.Add(item, amount);
    involvedMember.clear();
    if (RunState* controller = RunState::Current()) {
        for (int id : serialisation.involvedMemberIDs)
            for (const MemberRef& member : controller->allMemberData)
                if (member && member->charID == id) member->AddMemberToAction(*this);
    }
    additionalChars.clear();
    for (int id : serialisation.additionalCharIDs) {
        std::shared_ptr<MemberData> person;
        if (MemberData::FindByID(id, person)) additionalChars.push_back(person);
    }
    doEveryWeek = serialisation.doEveryWeek;
    actionStartedThisWeek = serialisation.actionStartedThisWeek;
}
