#include <algorithm>

#include "base/MemberData.h"
#include "base/RunState.h"
#include "base/actions/ActionData.h"
#include "base/actions/ActionObject.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "resolution/ArrestController.h"
#include "resolution/HideoutController.h"
#include "resolution/MissionController.h"

namespace {

using Key = keys::ActionKey;
using Type = keys::ActionType;

std::string KeyName(Key key) { return engine::Enum<Key>::Name(key); }

void LowerHeat(MemberData& member, int by) {
    member.SetIndividualHeat(std::max(member.GetIndividualHeat() - by, 0));
}

void Track(ItemData::ItemKey item, int amount) {
    if (RunState* run = RunState::Current()) run->TrackGain(item, amount);
}

keys::DistrictKey DistrictOf(Key key) {
    keys::DistrictKey district = HideoutController::DEFAULT_District;
    if (!HideoutController::ActionKeyToDistrict(key, district))
        engine::Log::Info("District undefined for " + KeyName(key) + ", using " +
                          engine::Enum<keys::DistrictKey>::Name(district));
    return district;
}

}  // namespace

void MissionController::RestockHideout(const ActionObject& action, keys::DistrictKey district) {
    HideoutController* hideouts = HideoutController::instance.Get();
    if (!hideouts || !action.actionData) return;
    for (const ActionData::RequiredItem& required : action.actionData->requiredItems) {
        if (required.amount <= 0) continue;
        const int weeks =
            (action.missionInventory.Count(required.key) + required.amount) / required.amount;
        hideouts->RestockSupplies(district, static_cast<float>(weeks));
    }
}

MissionOutcome& MissionController::HandleSpecialActions(ActionData& data, MissionOutcome& outcome) {
    if (!outcome.missionSuccessful) return outcome;
    RunState* run = RunState::Current();
    ActionObject* action = outcome.mission.Get();
    switch (data.actionKey) {
        case Key::REDUCE_HEAT_MAX:
            if (run)
                for (const auto& member : run->allMemberData)
                    if (member) member->SetIndividualHeat(0);
            return outcome;
        case Key::REDUCE_HEAT_MEDIUM:
            if (run)
                for (const auto& member : run->allMemberData)
                    if (member) LowerHeat(*member, 3);
            return outcome;
        case Key::REDUCE_HEAT:
            if (action)
                for (const auto& member : action->involvedMember)
                    if (member) LowerHeat(*member, 1);
            return outcome;
        default:
            break;
    }
    const std::vector<std::shared_ptr<MemberData>> additional =
        action ? action->additionalChars : std::vector<std::shared_ptr<MemberData>>{};
    const int additionalCount = static_cast<int>(additional.size());
    switch (data.actionType) {
        case Type::FREE_A_PERSON:
        case Type::FREE_MEMBER:
            if (ArrestController* arrests = ArrestController::instance.Get())
                for (const auto& person : additional)
                    if (person) arrests->FreeCharacter(*person, false);
            Track(ItemData::ItemKey::PEOPLE_FREED, additionalCount);
            break;
        case Type::HEAL:
            if (action)
                for (const auto& member : action->involvedMember) {
                    if (!member) continue;
                    while (member->GetHowLongMemberIsInjured() > 0) member->Recuperate();
                    // Marked injured with no weeks left to heal: the healing ends the mark too.
                    if (member->status == MemberData::Status::injured)
                        member->status = member->GetHowLongMemberIsArrested() > 0
                                             ? MemberData::Status::arrested
                                             : MemberData::Status::active;
                }
            break;
        case Type::GIVE_SUPPLIES:
            if (action) RestockHideout(*action, DistrictOf(data.actionKey));
            break;
        case Type::HIDE_A_PERSON:
            if (HideoutController* hideouts = HideoutController::instance.Get()) {
                const keys::DistrictKey district = DistrictOf(data.actionKey);
                Track(ItemData::ItemKey::PEOPLE_HIDDEN,
                      hideouts->SendIntoHideout(district, additional));
                if (action) RestockHideout(*action, district);
            }
            break;
        case Type::RENT_PLACE_FOR_GROUP: {
            const std::string name = KeyName(data.actionKey);
            if (name.find("HIDEOUT") != std::string::npos) {
                if (run) run->gameSystemData.hideOut = true;
                if (HideoutController* hideouts = HideoutController::instance.Get())
                    hideouts->GetOrCreateHideout(DistrictOf(data.actionKey));
            } else if (name.find("WORKSHOP") != std::string::npos) {
                if (run) run->gameSystemData.workShop = true;
            } else {
                engine::Log::Error("Undefined 'Rent Place for Group' Mission: " + name);
            }
            break;
        }
        case Type::SAVE_A_PERSON:
            if (ArrestController* arrests = ArrestController::instance.Get())
                for (const auto& person : additional)
                    if (person) arrests->BringIntoSafety(PersecutedData::SafeHaven::Exile, *person);
            Track(ItemData::ItemKey::PEOPLE_RESCUED, additionalCount);
            break;
        case Type::FIND_MEMBER:
            if (run) run->AddCandidate(3);
            outcome.amountOfGained = 3;
            break;
        default:
            break;
    }
    data.Fullfill_Special();
    return outcome;
}

void MissionController::CleanUp(ActionObject& action) {
    if (action.duration > 0) return;
    if (action.actionData) {
        for (const auto& [key, amount] : action.missionInventory.Content()) {
            const ItemData* row = RunState::FindBaseItemData(key);
            if (amount > 0 && row && row->numberOfUses <= 1 &&
                action.actionData->EffectiveExceptSavingThrow(key))
                action.missionInventory.Remove(amount, key);
        }
    }
    action.RefundMissionInventory();
    if (action.doEveryWeek) {
        engine::Log::Info(KeyName(action.actionKey) + " set to REPEATABLE - won't be destroyed");
        if (!action.involvedMember.empty() && action.involvedMember[0])
            action.involvedMember[0]->weeksBusy = 1;
        return;
    }
    engine::Log::Info("DESTROY " + KeyName(action.actionKey));
    engine::Destroy(&action.gameObject());
}
