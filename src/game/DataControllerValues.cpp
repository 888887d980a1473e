#include <algorithm>
#include <string>

#include "base/GlobalEvent.h"
#include "engine/core/Log.h"
#include "game/DataController.h"
#include "members/ProgressTracker.h"

void GameSystemData::SetSupporter(int value) {
    supporter = std::max(value, 0);
    if (DataController* controller = DataController::instance.Get())
        controller->CheckSupportMilestone();
    DataController::NewSupport.Raise(supporter);
}

int DataController::ChangeSpecificItemData(ItemData::ItemKey itemKey, int changeByAmount,
                                           [[maybe_unused]] bool showChange, bool track,
                                           supporterChangeReason reason) {
    if (itemKey == ItemData::ItemKey::NONE) return 0;
    if (itemKey == ItemData::ItemKey::SUPPORTER) {
        int before = gameSystemData.Supporter();
        ChangeSupportValue(changeByAmount, true, true, reason);
        return gameSystemData.Supporter() - before;
    }
    int result = groupInventory.ChangeBy(changeByAmount, itemKey);
    if (result == 0) return 0;
    if (result > 0 && track) ProgressTracker::Track(itemKey, result);
    return result;
}

void DataController::ChangeSupportValue(int supportChange, [[maybe_unused]] bool showChange,
                                        bool track, supporterChangeReason reason) {
    if (supportChange == 0) return;
    int before = gameSystemData.Supporter();
    gameSystemData.SetSupporter(before + supportChange);
    int difference = gameSystemData.Supporter() - before;
    if (difference == 0) return;
    if (int* counter = SupporterCounter(reason)) *counter += supportChange;
    if (difference > 0 && track) ProgressTracker::Track(ItemData::ItemKey::SUPPORTER, difference);
}

void DataController::ChangeMoraleValue(int moraleChange, [[maybe_unused]] bool notification,
                                       moraleChangeReason changeReason) {
    if (int* counter = MoraleCounter(changeReason)) *counter += moraleChange;
    gameSystemData.morale = std::min(maxMorale, gameSystemData.morale + moraleChange);
    NewMorale.Raise(gameSystemData.morale);
}

void DataController::WriteWeeklyChangeSupporters(int change, supporterChangeReason reason) {
    if (int* counter = SupporterCounter(reason)) *counter += change;
}

void DataController::WriteWeeklyChangeMorale(int change, moraleChangeReason reason) {
    if (int* counter = MoraleCounter(reason)) *counter += change;
}

int DataController::GetMoraleChange(moraleChangeReason reason) const {
    if (reason == moraleChangeReason::NONE) return 0;
    if (int* counter = const_cast<DataController*>(this)->MoraleCounter(reason)) return *counter;
    engine::Log::Warning("Undefined:" + engine::Enum<moraleChangeReason>::Name(reason));
    return 0;
}

int* DataController::MoraleCounter(moraleChangeReason reason) {
    switch (reason) {
        case moraleChangeReason::weeklyDecline:
            return &moraleChange_WeeklyDecline;
        case moraleChangeReason::inkEvents:
            return &moraleChange_InkEvent;
        case moraleChangeReason::missions:
            return &moraleChange_Mission;
        case moraleChangeReason::arrests:
            return &moraleChange_Arrest;
        case moraleChangeReason::deaths:
            return &moraleChange_Deaths;
        case moraleChangeReason::releases:
            return &moraleChange_Releases;
        default:
            return nullptr;
    }
}

int* DataController::SupporterCounter(supporterChangeReason reason) {
    switch (reason) {
        case supporterChangeReason::weeklyDecline:
            return &supporterChange_WeeklyDecline;
        case supporterChangeReason::inkEvents:
            return &supporterChange_InkEvent;
        case supporterChangeReason::missions:
            return &supporterChange_Mission;
        default:
            return nullptr;
    }
}

void DataController::ChangeLoyalty(MemberData& member, int loyaltyChange) {
    engine::Log::Info("Change loyalty called for " + member.surName + " " +
                      std::to_string(loyaltyChange));
    member.loyalty = std::clamp(member.loyalty + loyaltyChange, -100, 100);
}

void DataController::ChangeEnergy(MemberData& member, int energyChange) {
    int before = member.energy;
    member.energy = std::clamp(member.energy + energyChange, 0, 100);
    int actual = member.energy - before;
    engine::Log::Info("Change Energy called for " + member.fullName() + " " +
                      std::to_string(actual));
    member.exhausted = member.energy <= 0;
    if (actual != 0) GlobalEvent::Member_ValueChanged.Raise(member);
}

void DataController::CheckSupportMilestone() {
    if (supportUnlockValues.empty()) return;
    int s = gameSystemData.Supporter();
    if (s >= nextSupportMilestone || s < lastSupportMilestone) {
        nextSupportMilestone = *supportUnlockValues.rbegin();
        lastSupportMilestone = 0;
        for (int value : supportUnlockValues) {
            if (value > s) {
                nextSupportMilestone = value;
                break;
            }
            lastSupportMilestone = value;
        }
    }
    gameSystemData.mostSupportHad = std::max(gameSystemData.mostSupportHad, s);
}
