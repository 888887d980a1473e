/*
 * Turns the running game into one save record and back. Serialise copies plain values and person
 * lists, reduces the action table to its changing flags, and collects the records of other
 * controllers where they exist. Deserialise depends on its order: table flags and inventories
 * first, then the persons, then the actions that name persons by charID, and after them the arrest
 * and hideout records. Both directions must cover the same fields, so a new field needs a line in
 * each.
 */
#include <algorithm>

#include "base/actions/ActionObject.h"
#include "citymap/DistrictController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/DataController.h"
#include "members/ProgressTracker.h"
#include "narrative/GroupStory.h"
#include "narrative/PlayerEventManager.h"
#include "resolution/ArrestController.h"
#include "resolution/HideoutController.h"
#include "save/DataController_serialisation.h"
#include "save/SaveGameSerialiser.h"

namespace {

using MemberRef = DataController::MemberRef;
using ActionKey = keys::ActionKey;

bool Holds(const std::vector<ActionKey>& list, ActionKey key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

void BeforeSave(const std::vector<MemberRef>& persons) {
    for (const MemberRef& person : persons)
        if (person) person->Serialise();
}

// After loading: portraits rebuilt, the id counter raised, spouses queued for relinking once
// every list is back.
void AfterLoad(const std::vector<MemberRef>& persons) {
    for (const MemberRef& person : persons) {
        if (!person) continue;
        person->Deserialise();
        // Zero is a usable id; a negative spouseID means there is nobody to relink.
        if (person->spouseID >= 0) SaveGameSerialiser::lonelySouls.push_back(person);
    }
}

// Clears first, so loading replaces the contents instead of adding to them. Saved counts of 3 and
// 0 bring back only the first item, since entries without a positive amount are skipped.
void RestoreInventory(StackInventory& inventory, const std::map<ItemData::ItemKey, int>& counts) {
    inventory.Clear();
    for (const auto& [item, amount] : counts)
        if (item != ItemData::ItemKey::NONE && amount > 0) inventory.Add(item, amount);
}

// Prefers the linked controller and falls back to a component on the same object. The result can
// still be null, which both callers test.
DistrictController* FindDistricts(DataController& controller) {
    if (DistrictController* districts = controller.districtController.Get()) return districts;
    return controller.gameObject().GetComponent<DistrictController>();
}

}  // namespace

DataController_serialisation DataController::Serialise() {
    DataController_serialisation s;
    s.gameSystemData = gameSystemData;
    s.narrativeOutcomes = narrativeOutcomes;
    s.playerEventOutcomes = playerEventOutcomes;
    s.missionEventOutcomes = missionEventOutcomes;
    s.supporterLoss = supporterLoss;
    s.weeklyDonation = weeklyDonation;
    s.playerArrested = playerArrested;
    s.historicalEventHappening = historicalEventHappening;
    s.week = week;
    s.groupInventory = groupInventory.ContentMap();
    s.excessInventory = excessInventory.ContentMap();
    s.activeActionTokens = actionTokens;
    // The table itself is not saved, only what play changes in it, keyed by actionKey so that rows
    // may move or be added between saves.
    for (const ActionData::Ref& row : allActionData) {
        if (!row) continue;
        // Stored for locked rows too, because loading must be able to lock a row again that the
        // table starts as unlocked.
        s.unlockedActions[row->actionKey] = row->unlocked;
        // Zero means no week is set, so such rows are left out and keep the table's value on
        // loading.
        if (row->weekToDisappear != 0)
            s.earlierClosedMissions[row->actionKey] = row->weekToDisappear;
        // Just the fired state is recorded; the other states are not a result of play here and
        // come from the table again.
        if (row->oneShotEvent == keys::OneShotEvent::YES_FIRED)
            s.firedOneShotMissions.push_back(row->actionKey);
        if (row->unlockedSeen) s.seenUnlocks.push_back(row->actionKey);
        if (row->alreadyAppeared) s.alreadyAppearedActions.push_back(row->actionKey);
        if (row->alreadyDisappeared) s.disappearedActions.push_back(row->actionKey);
    }
    s.chapterVisibleActions = chapterVisibleActions;
    // Each person prepares their own saved form first; the copied list then refers to those same
    // persons. The other three person lists follow the same order.
    BeforeSave(allMemberData);
    s.allMemberData = allMemberData;
    if (DistrictController* districts = FindDistricts(*this))
        s.districtDatas = districts->districtDatas;
    // The open action is saved as its key, with NONE for no action. Deserialise_Actions finds the
    // rebuilt object by that key.
    ActionObject* current = currentActionObject.Get();
    s.currentActionObjectKEY = current ? current->actionKey : ActionKey::NONE;
    s.hasHadLowMoraleEventsThisTurn = hasHadLowMoraleEventsThisTurn;
    s.spectacularAction = spectacularAction;
    BeforeSave(removedMember);
    s.removedMember = removedMember;
    // Ids are enough because the persons themselves are already saved in allMemberData, which is
    // the list loading searches for them.
    for (const MemberRef& person : membersToRemoveThisTurn)
        if (person) s.membersToRemoveThisTurnIDs.push_back(person->charID);
    BeforeSave(memberCandidates);
    s.memberCandidates = memberCandidates;
    BeforeSave(namedSupporters);
    s.namedSupporters = namedSupporters;

    // Running actions are the direct children of this object that carry an ActionObject; other
    // children are passed over.
    engine::Transform& holder = gameObject().transform();
    for (int i = 0; i < holder.ChildCount(); ++i)
        if (ActionObject* action = holder.GetChild(i)->gameObject().GetComponent<ActionObject>())
            s.existingActions.push_back(action->Serialise());

    // A controller that does not exist leaves its part of the record at the default, and saving
    // goes on.
    if (ArrestController* arrests = ArrestController::instance.Get())
        s.persecutedLists = arrests->SerialiseLists();
    if (HideoutController* hideouts = HideoutController::instance.Get())
        s.hideouts = hideouts->SerialiseHideOuts();
    if (PlayerEventManager* events = gameObject().GetComponent<PlayerEventManager>())
        s.shownPlayerEvents = events->shownPlayerevents;
    if (ProgressTracker* tracker = ProgressTracker::instance.Get()) {
        // The progress data has to prepare itself before it is copied, just like the persons.
        tracker->playthroughProgress.Serialise();
        s.playthroughProgressData = tracker->playthroughProgress;
    }

    s.moraleInkEventChange = moraleChange_InkEvent;
    s.moraleWeeklyDeclineChange = moraleChange_WeeklyDecline;
    s.moraleMissionChange = moraleChange_Mission;
    s.moraleArrestChange = moraleChange_Arrest;
    s.moraleDeathsChange = moraleChange_Deaths;
    s.moraleReleasesChange = moraleChange_Releases;
    s.supportersInkEventChange = supporterChange_InkEvent;
    s.supportersWeeklyDeclineChange = supporterChange_WeeklyDecline;
    s.supportersMissionChange = supporterChange_Mission;
    if (GroupStory* story = groupStoryData.Get()) s.groupStoryText = story->groupStoryText;
    return s;
}

// The record is taken by writable reference because it is mended first; everything after that line
// reads it without repairing it.
void DataController::Deserialise(DataController_serialisation& s) {
    MendLoadedRecord(s);
    chapterVisibleActions = s.chapterVisibleActions;
    // Hard mode and the energy return are the run's rules, not part of the record.
    const bool hardMode = gameSystemData.hardMode;
    const int weeklyEnergyReturn = gameSystemData.weeklyEnergyReturn;
    gameSystemData = s.gameSystemData;
    gameSystemData.hardMode = hardMode;
    gameSystemData.weeklyEnergyReturn = weeklyEnergyReturn;
    narrativeOutcomes = s.narrativeOutcomes;
    playerEventOutcomes = s.playerEventOutcomes;
    missionEventOutcomes = s.missionEventOutcomes;
    supporterLoss = s.supporterLoss;
    weeklyDonation = s.weeklyDonation;
    playerArrested = s.playerArrested;
    historicalEventHappening = s.historicalEventHappening;
    week = s.week;

    RestoreInventory(groupInventory, s.groupInventory);
    RestoreInventory(excessInventory, s.excessInventory);
    actionTokens = s.activeActionTokens;

    for (const ActionData::Ref& row : allActionData) {
        if (!row) continue;
        const ActionKey key = row->actionKey;
        // A row the save does not know, such as an action added later, keeps the unlock state of
        // the table.
        if (auto unlocked = s.unlockedActions.find(key); unlocked != s.unlockedActions.end())
            row->SetUnlocked(unlocked->second);
        // This flag and the two appearance flags below are only ever switched on here. That works
        // with freshly filled tables; a flag left over from earlier play would not be cleared.
        if (Holds(s.seenUnlocks, key)) row->unlockedSeen = true;
        if (auto closed = s.earlierClosedMissions.find(key);
            closed != s.earlierClosedMissions.end())
            row->weekToDisappear = closed->second;
        if (Holds(s.alreadyAppearedActions, key)) row->alreadyAppeared = true;
        if (Holds(s.disappearedActions, key)) row->alreadyDisappeared = true;
    }
    // Goes by key instead of by row, so a fired mission that no longer has a row is simply
    // skipped.
    for (ActionKey key : s.firedOneShotMissions)
        if (ActionData::Ref row = FindActionData(key))
            row->oneShotEvent = keys::OneShotEvent::YES_FIRED;

    allMemberData = s.allMemberData;
    AfterLoad(allMemberData);
    if (DistrictController* districts = FindDistricts(*this))
        districts->TakeLoadedRecords(s.districtDatas);
    hasHadLowMoraleEventsThisTurn = s.hasHadLowMoraleEventsThisTurn;
    spectacularAction = s.spectacularAction;
    removedMember = s.removedMember;
    AfterLoad(removedMember);
    // The ids can be resolved only now that allMemberData is back. An id without a member is
    // dropped, and clearing first keeps queue entries from before the load out.
    membersToRemoveThisTurn.clear();
    for (int id : s.membersToRemoveThisTurnIDs)
        for (const MemberRef& member : allMemberData)
            if (member && member->charID == id) membersToRemoveThisTurn.push_back(member);
    memberCandidates = s.memberCandidates;
    AfterLoad(memberCandidates);
    namedSupporters = s.namedSupporters;
    AfterLoad(namedSupporters);

    // Must follow the persons, whose ids the saved actions use, and the inventories, to which
    // items of vanished actions are added. MendMemberActions comes after it so that the rebuilt
    // actions exist by then.
    Deserialise_Actions(s.existingActions, s.currentActionObjectKEY);
    MendMemberActions();

    // Arrests are restored before the hideouts, which are given the arrest controller's protected
    // list. Without that controller the saved list at index 2 is passed instead.
    if (ArrestController* arrests = ArrestController::instance.Get())
        arrests->DeSerialiseLists(s.persecutedLists);
    if (HideoutController* hideouts = HideoutController::instance.Get()) {
        ArrestController* arrests = ArrestController::instance.Get();
        hideouts->DeserialiseHideOuts(
            s.hideouts, arrests ? arrests->protectedPersecuted : s.persecutedLists[2]);
    }
    if (PlayerEventManager* events = gameObject().GetComponent<PlayerEventManager>())
        events->shownPlayerevents = s.shownPlayerEvents;
    ProgressTracker::TakeLoadedRecord(s.playthroughProgressData);

    moraleChange_InkEvent = s.moraleInkEventChange;
    moraleChange_WeeklyDecline = s.moraleWeeklyDeclineChange;
    moraleChange_Mission = s.moraleMissionChange;
    moraleChange_Arrest = s.moraleArrestChange;
    moraleChange_Deaths = s.moraleDeathsChange;
    moraleChange_Releases = s.moraleReleasesChange;
    supporterChange_InkEvent = s.supportersInkEventChange;
    supporterChange_WeeklyDecline = s.supportersWeeklyDeclineChange;
    supporterChange_Mission = s.supportersMissionChange;
    if (GroupStory* story = groupStoryData.Get()) story->groupStoryText = s.groupStoryText;

    // The fresh tables refilled the quirk pool; quirks already handed out must not come twice.
    auto takeQuirk = [this](const MemberRef& person) {
        if (!person) return;
        auto found =
            std::find(availableQuirkKeys.begin(), availableQuirkKeys.end(), person->characterQuirk);
        if (found != availableQuirkKeys.end()) availableQuirkKeys.erase(found);
    };
    // Former members, candidates and supporters count as well as active members, since they keep
    // their quirks and can still join or return. The contacts held by the progress tracker follow
    // for the same reason.
    for (const auto* list : {&allMemberData, &removedMember, &memberCandidates, &namedSupporters})
        for (const MemberRef& person : *list) takeQuirk(person);
    if (ProgressTracker* tracker = ProgressTracker::instance.Get())
        for (const auto& [perk, contact] : tracker->playthroughProgress.genericContacts)
            takeQuirk(contact);
}

// Rebuilds the running actions from their saved form and points currentActionObject at the one
// that was open. It searches allMemberData by charID, so that list must be restored first.
void DataController::Deserialise_Actions(
    const std::vector<ActionObject_serialised>& existingActions, keys::ActionKey currentAction) {
    ActionObject* current = nullptr;
    for (const ActionObject_serialised& saved : existingActions) {
        if (!FindActionData(saved.actionKey)) {
            engine::Log::Warning("Load\tNo action row for the saved action " +
                                 engine::Enum<ActionKey>::Name(saved.actionKey) +
                                 "; its members are free again and its items back.\n");
            ReleaseVanishedAction(saved);
            continue;
        }
        // Joining an action charges energy and sets the weeks busy; the saved values already
        // hold both, so they are put back afterwards.
        struct Kept {
            MemberRef member;
            int energy;
            int weeksBusy;
        };
        // Taken before Create and Deserialise, while the loaded values are still untouched. If a
        // member was saved with energy 60 and rejoining took 20, the loop afterwards sets 40 back
        // to 60.
        std::vector<Kept> kept;
        for (int id : saved.involvedMemberIDs)
            for (const MemberRef& member : allMemberData)
                if (member && member->charID == id)
                    kept.push_back({member, member->energy, member->weeksBusy});
        ActionObject* action = ActionObject::Create(saved.actionKey);
        action->Deserialise(saved);
        for (const Kept& k : kept) {
            k.member->energy = k.energy;
            k.member->weeksBusy = k.weeksBusy;
        }
        // When several saved actions share the key, the first one becomes current.
        if (saved.actionKey == currentAction && !current) current = action;
    }
    // Assigned even when nothing matched, so that no action from before the load stays current.
    currentActionObject = current;
}

// An action the tables no longer know cannot run; nobody may stay busy with it, and what was
// packed for it goes back to the group.
void DataController::ReleaseVanishedAction(const ActionObject_serialised& saved) {
    // Ids that match no member are passed over, so a person who has left the group does not stop
    // the release.
    for (int id : saved.involvedMemberIDs)
        for (const MemberRef& member : allMemberData)
            if (member && member->charID == id) ResetMemberAction(*member);
    // Goes straight to the inventory instead of through ChangeSpecificItemData: items coming back
    // are no gain, so they raise no event, log entry or progress.
    for (const auto& [item, amount] : saved.missionInventory)
        if (item != ItemData::ItemKey::NONE && amount > 0) groupInventory.ChangeBy(amount, item);
}
