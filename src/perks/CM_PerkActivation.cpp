/*
 * Decides whether a contact's bonus can be used at the moment and carries out its effect.
 * CheckPerkBonus answers the question without changing the run; ActivateBonus asks it again, hands
 * over to the method for the bonus type and updates the map's markers if that method reports
 * success. The single effects lean on this check, so a call around ActivateBonus has to make it
 * first. Install hangs ActivateBonus into ProgressTracker as a callback and must run before
 * bonuses are activated through it. Check and effect of the finishing bonuses share one marker
 * search, so they agree on what can be finished.
 */
#include "perks/CM_PerkActivation.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/GlobalEvent.h"
#include "base/RunState.h"
#include "base/actions/ActionObject.h"
#include "base/actions/ActionType.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CityMapController.h"
#include "citymap/DistrictController.h"
#include "citymap/DistrictThreatChangeData.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "localisation/LocalisationVariables.h"
#include "members/ProgressTracker.h"
#include "perks/PerkContact.h"
#include "resolution/HideoutController.h"
#include "ui/GameMessageLog.h"

namespace {

using BonusType = PerkBonus::BonusType;

std::string Quote(const std::string& text) { return "\"" + text + "\""; }
std::string KeyName(keys::PerkKey key) { return engine::Enum<keys::PerkKey>::Name(key); }
std::string BonusTypeName(BonusType type) { return engine::Enum<BonusType>::Name(type); }
std::string ActionName(keys::ActionKey key) { return engine::Enum<keys::ActionKey>::Name(key); }

// Without a city map this is an empty list, so callers can loop over it without testing for the
// map.
const std::vector<CityMapController::MarkerEntry>& Markers() {
    static const std::vector<CityMapController::MarkerEntry> none;
    CityMapController* map = CityMapController::instance.Get();
    return map ? map->actionmarkerInScene() : none;
}

// The last condition also guards the callers: after a true result they read actionData without
// testing it again, as SupportReaches does.
bool Shown(const CM_ActionMarker& marker) {
    return marker.gameObject().ActiveInHierarchy() && marker.IsVisible() && marker.actionData;
}

bool SupportReaches(const CM_ActionMarker& marker) {
    return RunState::Support() >= marker.actionData->supportToUnlockChapter;
}

// The markers a finishing bonus would fulfil, in the order they are fulfilled.
std::vector<engine::Ref<CM_ActionMarker>> MarkersToFinish(const PerkBonus& bonus) {
    std::vector<engine::Ref<CM_ActionMarker>> found;
    if (bonus.bonusType == BonusType::Finish) {
        CityMapController* map = CityMapController::instance.Get();
        if (!map) return found;
        // Follows the order of the bonus's tokens. A token without a marker, or whose marker is
        // hidden or needs more support than the run has, is passed over, so a bonus may finish
        // only some of its actions.
        for (keys::ActionKey token : bonus.actionToken) {
            CM_ActionMarker* marker = map->FindActionMarker(token);
            if (marker && Shown(*marker) && SupportReaches(*marker)) found.emplace_back(marker);
        }
    } else if (bonus.bonusType == BonusType::FinishContact) {
        // Goes by the map's own order and takes the MAKE_CONTACT actions of the bonus's category,
        // under the same conditions of being shown and having enough support.
        for (const auto& [key, ref] : Markers()) {
            CM_ActionMarker* marker = ref.Get();
            if (marker && Shown(*marker) && marker->actionData->category == bonus.actionCategory &&
                marker->actionData->actionType == keys::ActionType::MAKE_CONTACT &&
                SupportReaches(*marker))
                found.emplace_back(marker);
        }
    }
    return found;
}

bool AnyShownMarkerOfCategory(const PerkBonus& bonus) {
    for (const auto& [key, ref] : Markers()) {
        const CM_ActionMarker* marker = ref.Get();
        if (marker && Shown(*marker) && marker->actionData->category == bonus.actionCategory)
            return true;
    }
    return false;
}

// Unlike the searches above, this one does not ask whether a marker is shown, so a token needed by
// a hidden action also counts. One match between the marker's required tokens and the bonus's
// tokens is enough.
bool AnyMarkerNeedsToken(const PerkBonus& bonus) {
    for (const auto& [key, ref] : Markers()) {
        const CM_ActionMarker* marker = ref.Get();
        if (!marker || !marker->actionData) continue;
        for (keys::ActionKey token : marker->actionData->requiredTokenChapter)
            if (std::find(bonus.actionToken.begin(), bonus.actionToken.end(), token) !=
                bonus.actionToken.end())
                return true;
    }
    return false;
}

int HeatOf(const std::shared_ptr<MemberData>& member) {
    return member ? member->GetIndividualHeat() : 0;
}

}  // namespace

void CM_PerkActivation::Install() {
    // A null bonus is answered with false and never dereferenced.
    ProgressTracker::activateBonus = [](const std::shared_ptr<PerkBonus>& bonus) {
        return bonus && ActivateBonus(*bonus);
    };
}

bool CM_PerkActivation::CheckPerkBonus(const PerkBonus& perkBonus) {
    RunState* run = RunState::Current();
    if (!run) return false;
    switch (perkBonus.bonusType) {
        case BonusType::Item:
            return perkBonus.amount > 0 &&
                   run->groupInventory.SpaceFor(perkBonus.item) >= perkBonus.amount;
        case BonusType::Action:
            return AnyMarkerNeedsToken(perkBonus);
        case BonusType::Finish:
        case BonusType::FinishContact:
            return !MarkersToFinish(perkBonus).empty();
        case BonusType::HeatDistrict: {
            DistrictController* districts = run->Districts();
            if (!districts) return false;
            return std::any_of(districts->districtDatas.begin(), districts->districtDatas.end(),
                               [](const auto& d) { return d.currentThreatLevel > 0; });
        }
        case BonusType::HeatWarning: {
            // Both sides are multiplied by three so that no division rounds the limit of two
            // thirds of the threshold. For a threshold of 50 the limit is 100: a heat of 34 gives
            // 102 and passes, 33 gives 99 and does not. HeatWarning applies the same limit when it
            // picks the names, so the two have to change together.
            const int limitTimesThree = 2 * run->HeatThresholdIndividual;
            return perkBonus.amount > 0 &&
                   std::any_of(run->allMemberData.begin(), run->allMemberData.end(),
                               [&](const auto& m) { return 3 * HeatOf(m) >= limitTimesThree; });
        }
        case BonusType::HeatClear:
            return perkBonus.amount > 0 &&
                   std::any_of(run->allMemberData.begin(), run->allMemberData.end(),
                               [](const auto& m) { return HeatOf(m) > 0; });
        case BonusType::MoraleBoost:
            return perkBonus.amount > 0 &&
                   run->MaxMorale() >= run->GetMoraleValue() + perkBonus.amount;
        // Offered while a marker of its category shows; no gain is defined, so a use fails
        // and the contact stays for another week.
        case BonusType::ActionGain:
            return AnyShownMarkerOfCategory(perkBonus);
        case BonusType::HideoutSupplies:
            return HideoutController::HideoutsCount() > 0;
        case BonusType::HideoutUnlock:
        case BonusType::UnlockCity:
        case BonusType::NONE:
            return false;
    }
    // Each listed type returns above, so only a value outside the list gets here.
    engine::Log::Warning("Perk\t" + Quote(KeyName(perkBonus.key)) + ": Undefined Check for " +
                         Quote(BonusTypeName(perkBonus.bonusType)) + "\n");
    return false;
}

// The check is repeated here because the run or the map may have changed since the contact was
// offered. A true result means that the effect was applied; on false the caller can keep the
// contact.
bool CM_PerkActivation::ActivateBonus(const PerkBonus& perkBonus) {
    engine::Log::Info("Perk\tActivating Bonus: " + Quote(KeyName(perkBonus.key)) + "\n");
    bool success = false;
    if (CheckPerkBonus(perkBonus)) {
        switch (perkBonus.bonusType) {
            case BonusType::Item:
                success = AddItemBonus(perkBonus);
                break;
            case BonusType::Action:
                for (keys::ActionKey token : perkBonus.actionToken)
                    success = AddActionToken(token, perkBonus.key, perkBonus.bonusType) || success;
                break;
            case BonusType::Finish:
            case BonusType::FinishContact:
                success = FinishAction(perkBonus);
                break;
            case BonusType::HeatDistrict:
                success = HeatDistrict(perkBonus);
                break;
            case BonusType::HeatWarning:
                success = HeatWarning(perkBonus);
                break;
            case BonusType::HeatClear:
                success = HeatClear(perkBonus);
                break;
            case BonusType::MoraleBoost:
                success = MoraleBoost(perkBonus);
                break;
            case BonusType::ActionGain:
                success = ActivateGainBonus(perkBonus);
                break;
            default:
                break;
        }
    } else if (perkBonus.bonusType == BonusType::NONE) {
        engine::Log::Warning("Undefined for " + BonusTypeName(BonusType::NONE));
    }
    if (success) {
        // Runs once after the whole effect, so that markers reflect the new tokens, items or
        // finished actions together.
        CityMapController::Update_ActionMarker();
        return true;
    }
    engine::Log::Info("Perk\tCouldn't apply " + Quote(KeyName(perkBonus.key)) + "[" +
                      Quote(BonusTypeName(perkBonus.bonusType)) + "]\n");
    return false;
}

// Does not test for room itself; CheckPerkBonus has to have found space for the full amount
// before.
bool CM_PerkActivation::AddItemBonus(const PerkBonus& perkBonus) {
    RunState* run = RunState::Current();
    if (!run) return false;
    engine::Log::Info("Perk\t" + Quote(KeyName(perkBonus.key)) + ": Apply Item-Bonus(" +
                      Quote(std::to_string(perkBonus.amount)) + " " +
                      Quote(engine::Enum<ItemData::ItemKey>::Name(perkBonus.item)) + ")\n");
    run->ChangeSpecificItemData(perkBonus.item, perkBonus.amount, true, true,
                                RunState::supporterChangeReason::inkEvents);
    return true;
}

// A token the run does not hold yet is stored, and that counts as success even without a city map.
// One it already holds can still help an Action bonus by making a fired one-shot action available
// again. If neither applies nothing changes, and the result is false.
bool CM_PerkActivation::AddActionToken(keys::ActionKey actionToken, keys::PerkKey activatingPerk,
                                       PerkBonus::BonusType perkBonusType) {
    RunState* run = RunState::Current();
    if (!run) return false;
    auto& tokens = run->actionTokens;
    if (std::find(tokens.begin(), tokens.end(), actionToken) == tokens.end()) {
        engine::Log::Info("Perk\t" + Quote(KeyName(activatingPerk)) +
                          ": Apply Mission-Token-Bonus(" + Quote(ActionName(actionToken)) + ")\n");
        tokens.push_back(actionToken);
        if (!CityMapController::instance)
            engine::Log::Warning("Perk\tCalled AddedActionToken without City Map.\n\t" +
                                 Quote(KeyName(activatingPerk)) + " activated " +
                                 ActionName(actionToken));
        return true;
    }
    if (perkBonusType == BonusType::Action) {
        for (const auto& [key, ref] : Markers()) {
            CM_ActionMarker* marker = ref.Get();
            if (!marker || !marker->actionData) continue;
            ActionData& row = *marker->actionData;
            const auto& needed = row.requiredTokenChapter;
            if (std::find(needed.begin(), needed.end(), actionToken) == needed.end()) continue;
            if (row.oneShotEvent != ActionData::OneShotEvent::YES_FIRED) continue;
            // Only the first matching marker is set back, so one token revives at most one action
            // per call.
            row.oneShotEvent = ActionData::OneShotEvent::YES_NOT_FIRED;
            return true;
        }
    }
    engine::Log::Info("Perk\t" + Quote(KeyName(activatingPerk)) + ": Token already existed [" +
                      Quote(ActionName(actionToken)) + "]\n");
    return false;
}

bool CM_PerkActivation::FinishAction(const PerkBonus& perkBonus) {
    if (perkBonus.bonusType != BonusType::Finish &&
        perkBonus.bonusType != BonusType::FinishContact) {
        engine::Log::Warning("Perk\tFinishAction not defined for " +
                             Quote(BonusTypeName(perkBonus.bonusType)));
        return false;
    }
    // Collected before anything is finished, because fulfilling an action may change the map's
    // markers while they are being walked.
    const std::vector<engine::Ref<CM_ActionMarker>> markers = MarkersToFinish(perkBonus);
    if (markers.empty()) return false;
    // Ending an action destroys its object, so the walk goes over references taken first.
    std::vector<engine::Ref<ActionObject>> objects;
    if (RunState* run = RunState::Current())
        for (ActionObject* object : run->RunObject().GetComponentsInChildren<ActionObject>())
            objects.emplace_back(object);
    for (const auto& ref : markers) {
        // Read anew on each round, since finishing an earlier action may have destroyed this
        // marker.
        CM_ActionMarker* marker = ref.Get();
        if (!marker || !marker->actionData) continue;
        const keys::ActionKey key = marker->actionData->actionKey;
        for (const auto& objectRef : objects)
            if (ActionObject* object = objectRef.Get(); object && object->actionKey == key)
                object->ForceEndAction();
        engine::Log::Info("Perk\tFullfilling " + Quote(ActionName(key)) + "\n\tCalled by " +
                          Quote(KeyName(perkBonus.key)));
        marker->Fullfill_Perk();
    }
    return true;
}

// Treats the amount as a pool and spends it on the hottest district first. With an amount of 5 and
// threat levels of 4 and 3, the first round takes min(5, 4) = 4 and the second min(1, 3) = 1. Each
// round writes one log entry. An amount of 0 or less lowers nothing and returns false.
bool CM_PerkActivation::HeatDistrict(const PerkBonus& perkBonus) {
    RunState* run = RunState::Current();
    DistrictController* districts = run ? run->Districts() : nullptr;
    if (!districts) return false;
    int remaining = perkBonus.amount;
    bool lowered = false;
    while (remaining > 0) {
        DistrictThreatChangeData* district = HighestHeat_District();
        if (!district) break;
        const int decrease = std::min(remaining, district->currentThreatLevel);
        // Reached when even the highest level is 0. Without this stop, remaining would no longer
        // shrink and the loop would not end.
        if (decrease <= 0) break;
        district->DecreaseDistrictThreat(decrease);
        auto onMap = districts->districtsOnMap.find(district->districtKey);
        // A district may have data without an object on the map; its threat is lowered all the
        // same.
        if (onMap != districts->districtsOnMap.end() && onMap->second)
            onMap->second->UpdateVisualisation();
        GameMessageLog::NewLogEntry(PerkContact::UsedTitle(perkBonus) + ": " +
                                        LocalisationVariables::District(district->districtKey),
                                    0, LogMessageType::PureText);
        remaining -= decrease;
        lowered = true;
    }
    return lowered;
}

// Changes no heat: it only names the hottest members in the message log, at most as many as the
// amount or the group size allows.
bool CM_PerkActivation::HeatWarning(const PerkBonus& perkBonus) {
    RunState* run = RunState::Current();
    if (!run) return false;
    const int n = std::min(perkBonus.amount, run->GroupSize());
    if (n <= 0) return false;
    std::vector<std::shared_ptr<MemberData>> byHeat;
    for (const auto& member : run->allMemberData)
        if (member) byHeat.push_back(member);
    // Members of equal heat keep the order of the group, so the choice among them is the same on
    // each run.
    std::stable_sort(byHeat.begin(), byHeat.end(),
                     [](const auto& a, const auto& b) { return HeatOf(a) > HeatOf(b); });
    const double limit = 2.0 * run->HeatThresholdIndividual / 3.0;
    int named = 0;
    for (const auto& member : byHeat) {
        // The list falls in heat, so the first member below the limit ends the search.
        if (named >= n || member->GetIndividualHeat() < limit) break;
        std::string name = member->surName;
        if (!member->lastName.empty()) name += " " + member->lastName.substr(0, 1);
        GameMessageLog::NewLogEntry(PerkContact::UsedTitle(perkBonus) + ": " + name, 0,
                                    LogMessageType::PureText);
        ++named;
    }
    return named > 0;
}

// Sets the hottest member to zero, then looks for the hottest again. With an amount of 2 and heats
// of 5, 0 and 8, the 8 goes first and the 5 second. With an amount of 3 the third round finds only
// zeros and stops.
bool CM_PerkActivation::HeatClear(const PerkBonus& perkBonus) {
    RunState* run = RunState::Current();
    if (!run) return false;
    int n = std::min(perkBonus.amount, run->GroupSize());
    bool cleared = false;
    while (n > 0) {
        std::shared_ptr<MemberData> member = HighestHeat_Member();
        if (!member || member->GetIndividualHeat() <= 0) break;
        // The returned change is what the log shows. The event follows once the heat is set, so
        // listeners already read the new value.
        const int change = member->SetIndividualHeat(0);
        GameMessageLog::NewLogEntry(member->fullName(), static_cast<float>(change),
                                    LogMessageType::ValueChange);
        GlobalEvent::Member_ValueChanged.Raise(*member);
        cleared = true;
        --n;
    }
    return cleared;
}

// Relies on CheckPerkBonus having found room for the full amount below the maximum.
bool CM_PerkActivation::MoraleBoost(const PerkBonus& perkBonus) {
    RunState* run = RunState::Current();
    if (!run) return false;
    engine::Log::Info("Perk\tMorale Boost: " + Quote(std::to_string(perkBonus.amount)) +
                      "\n\tActivated by " + Quote(KeyName(perkBonus.key)));
    run->ChangeMoraleValue(perkBonus.amount, true, RunState::moraleChangeReason::inkEvents);
    return true;
}

bool CM_PerkActivation::ActivateGainBonus(const PerkBonus&) { return false; }

// Of several equally hot members the first in the group wins, because only a higher heat replaces
// the best so far. The result is null without a run or members, and a member with a heat of 0 can
// be returned, so callers test the heat too.
std::shared_ptr<MemberData> CM_PerkActivation::HighestHeat_Member() {
    RunState* run = RunState::Current();
    if (!run) return nullptr;
    std::shared_ptr<MemberData> best;
    for (const auto& member : run->allMemberData)
        if (member && (!best || member->GetIndividualHeat() > best->GetIndividualHeat()))
            best = member;
    return best;
}

// Points into the controller's own list, so the caller changes the real record, and the pointer
// must not be kept once that list changes. On a tie the first district wins. A district with a
// level of 0 is returned if none is higher.
DistrictThreatChangeData* CM_PerkActivation::HighestHeat_District() {
    RunState* run = RunState::Current();
    DistrictController* districts = run ? run->Districts() : nullptr;
    if (!districts) return nullptr;
    DistrictThreatChangeData* best = nullptr;
    // Taken by reference; with a copy, best would point at a loop variable that is gone after the
    // round.
    for (auto& record : districts->districtDatas)
        if (!best || record.currentThreatLevel > best->currentThreatLevel) best = &record;
    return best;
}
