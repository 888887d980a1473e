/*
 * Changes the group's items, support and morale and the members' loyalty and energy, applies their
 * limits, and reports the results to the log, the progress tracker and event listeners. Support
 * takes one path: ChangeSupportValue calls SetSupporter, which sets the floor, updates the
 * milestones and raises the event. Counters chosen by reason collect the support and morale
 * changes beside the values themselves. The handlers at the end turn events about persons into log
 * lines and a tutorial call, and work only between subscribing and unsubscribing.
 */
#include <algorithm>
#include <string>

#include "base/GlobalEvent.h"
#include "engine/core/Log.h"
#include "game/DataController.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "localisation/LocalisationVariables.h"
#include "members/ProgressTracker.h"
#include "resolution/ArrestController.h"
#include "ui/GameMessageLog.h"
#include "ui/TutorialManager.h"

// Support never drops below zero. The milestones are updated before NewSupport is raised, so
// listeners that read them see values that fit the new number.
void GameSystemData::SetSupporter(int value) {
    supporter = std::max(value, 0);
    if (DataController* controller = DataController::instance.Get())
        controller->CheckSupportMilestone();
    DataController::NewSupport.Raise(supporter);
}

// Returns what really changed, which can be less than asked: with 5 supporters, a change of -8
// returns -5. Callers should go by this result, not by the amount they passed.
int DataController::ChangeSpecificItemData(ItemData::ItemKey itemKey, int changeByAmount,
                                           bool showChange, bool track,
                                           supporterChangeReason reason) {
    if (itemKey == ItemData::ItemKey::NONE) return 0;
    // Supporters are not kept in the inventory. The value is measured before and after because
    // ChangeSupportValue returns nothing and the floor at zero can cut the change short.
    if (itemKey == ItemData::ItemKey::SUPPORTER) {
        int before = gameSystemData.Supporter();
        ChangeSupportValue(changeByAmount, true, true, reason);
        return gameSystemData.Supporter() - before;
    }
    int result = groupInventory.ChangeBy(changeByAmount, itemKey);
    // Nothing moved, so no event, log entry or progress follows.
    if (result == 0) return 0;
    ItemsMadeOrSpent.Raise(itemKey, result);
    if (showChange) GameMessageLog::LogEntryItemChange(itemKey, result);
    // Progress counts gains; spending does not reduce what was tracked.
    if (result > 0 && track) ProgressTracker::Track(itemKey, result);
    return result;
}

void DataController::ChangeSupportValue(int supportChange, bool showChange, bool track,
                                        supporterChangeReason reason) {
    if (supportChange == 0) return;
    int before = gameSystemData.Supporter();
    gameSystemData.SetSupporter(before + supportChange);
    // Measured after the floor is applied: from 5 supporters, -8 is shown as -5. At zero a further
    // loss gives 0 and stops here without a log entry, although SetSupporter has already raised
    // its event.
    int difference = gameSystemData.Supporter() - before;
    if (difference == 0) return;
    if (showChange) GameMessageLog::LogEntryItemChange(ItemData::ItemKey::SUPPORTER, difference);
    if (int* counter = SupporterCounter(reason)) *counter += supportChange;
    if (difference > 0 && track) ProgressTracker::Track(ItemData::ItemKey::SUPPORTER, difference);
}

void DataController::ChangeMoraleValue(int moraleChange, bool notification,
                                       moraleChangeReason changeReason) {
    if (int* counter = MoraleCounter(changeReason)) *counter += moraleChange;
    if (notification) GameMessageLog::LogEntryMoralChange(moraleChange);
    // A gain that would pass maxMorale stops there, and listeners receive the stored value, not
    // the uncapped sum.
    gameSystemData.morale = std::min(maxMorale, gameSystemData.morale + moraleChange);
    NewMorale.Raise(gameSystemData.morale);
}

// Writes the counter alone; the number of supporters, the log and the events are untouched. A
// reason without a counter is ignored. WriteWeeklyChangeMorale does the same for morale.
void DataController::WriteWeeklyChangeSupporters(int change, supporterChangeReason reason) {
    if (int* counter = SupporterCounter(reason)) *counter += change;
}

void DataController::WriteWeeklyChangeMorale(int change, moraleChangeReason reason) {
    if (int* counter = MoraleCounter(reason)) *counter += change;
}

int DataController::GetMoraleChange(moraleChangeReason reason) const {
    if (reason == moraleChangeReason::NONE) return 0;
    // The cast lets this const getter share MoraleCounter with the methods that write; here the
    // counter is only read. NONE returned 0 quietly above, while any other reason without a
    // counter is logged.
    if (int* counter = const_cast<DataController*>(this)->MoraleCounter(reason)) return *counter;
    engine::Log::Warning("Undefined:" + engine::Enum<moraleChangeReason>::Name(reason));
    return 0;
}

// The one place that ties a reason to its field, used for reading and writing alike. Callers must
// test for null, which stands for a reason without a counter. A new counter needs a case here and
// a line in both Serialise and Deserialise, or it is lost on saving.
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

// Works like MoraleCounter, but covers fewer reasons; the rest give null and are not counted.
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

namespace {

// A member's line in the message log names the value that changed, not only the person.
std::string ValueOf(const MemberData& member, const std::string& value) {
    return member.fullName() + ": " + value;
}

}  // namespace

void DataController::ChangeLoyalty(MemberData& member, int loyaltyChange) {
    engine::Log::Info("Change loyalty called for " + member.surName + " " +
                      std::to_string(loyaltyChange));
    GameMessageLog::NewLogEntryValueChange(
        ValueOf(member, Localisation::ui().TooltipText(LocalisationUI::Tooltip::Loyalty)),
        static_cast<float>(loyaltyChange));
    // Loyalty runs from -100 to 100, so 95 plus 10 ends at 100.
    member.loyalty = std::clamp(member.loyalty + loyaltyChange, -100, 100);
}

void DataController::ChangeEnergy(MemberData& member, int energyChange) {
    int before = member.energy;
    member.energy = std::clamp(member.energy + energyChange, 0, 100);
    // The change after clamping is what gets logged: energy 10 with a change of -25 ends at 0 and
    // shows -10.
    int actual = member.energy - before;
    engine::Log::Info("Change Energy called for " + member.fullName() + " " +
                      std::to_string(actual));
    GameMessageLog::NewLogEntryValueChange(
        ValueOf(member, Localisation::ui().TooltipText(LocalisationUI::Tooltip::Energy)),
        static_cast<float>(actual));
    // Set anew on each call, so the first gain above zero also ends the exhaustion.
    member.exhausted = member.energy <= 0;
    // Listeners hear of real changes only; adding energy at 100 raises nothing.
    if (actual != 0) GlobalEvent::Member_ValueChanged.Raise(member);
}

void DataController::CheckSupportMilestone() {
    if (supportUnlockValues.empty()) return;
    int s = gameSystemData.Supporter();
    // The two milestones enclose the current support, so the search is needed only when it has
    // left that range, upwards or downwards.
    if (s >= nextSupportMilestone || s < lastSupportMilestone) {
        // With values 10, 25 and 50, support 30 gives last 25 and next 50, and support 5 gives
        // last 0 and next 10. At 60 no value is larger, so both end at 50. The search relies on
        // the values being in ascending order.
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

// Each pair of event and handler here needs its twin in UnsubscribePersonMessages; a subscription
// left behind could still call this object after it is gone.
void DataController::SubscribePersonMessages() {
    MemberData::Injured.Subscribe(this, &DataController::LogMemberInjured);
    MemberData::Died.Subscribe(this, &DataController::LogMemberDied);
    MemberData::SkillChangeAnnounced.Subscribe(this, &DataController::LogSkillChange);
    ArrestController::MemberArrested.Subscribe(this, &DataController::AskArrestTutorial);
}

void DataController::UnsubscribePersonMessages() {
    MemberData::Injured.Unsubscribe(this, &DataController::LogMemberInjured);
    MemberData::Died.Unsubscribe(this, &DataController::LogMemberDied);
    MemberData::SkillChangeAnnounced.Unsubscribe(this, &DataController::LogSkillChange);
    ArrestController::MemberArrested.Unsubscribe(this, &DataController::AskArrestTutorial);
}

// The event hands over the arrested member, but the tutorial is the same for everyone, so the
// parameter stays unnamed.
void DataController::AskArrestTutorial(MemberData&) {
    TutorialManager::Call(VOVER::Tutorial::Member_Arrested);
}

// The member's name is put into the localised text, while the weeks travel separately as the
// entry's number.
void DataController::LogMemberInjured(MemberData& member, int woundedWeeks) {
    GameMessageLog::NewLogEntry(
        Localisation::ReplaceMemberOne(
            Localisation::ui().LogText(LocalisationUI::Log::MemberInjured), &member),
        static_cast<float>(woundedWeeks), LogMessageType::PureText);
}

// A death has no amount to show, so the number passed is 0.
void DataController::LogMemberDied(MemberData& member) {
    GameMessageLog::NewLogEntry(
        Localisation::ReplaceMemberOne(Localisation::ui().LogText(LocalisationUI::Log::MemberDied),
                                       &member),
        0, LogMessageType::PureText);
}

// Builds its own label from surName and the localised ability, where ValueOf would use the full
// name.
void DataController::LogSkillChange(MemberData& member, MemberData::Ability skill, int value) {
    GameMessageLog::NewLogEntryValueChange(
        member.surName + ":" + LocalisationVariables::Ability(skill), static_cast<float>(value));
}
