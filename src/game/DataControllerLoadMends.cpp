#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/actions/ActionObject.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "game/DataController.h"
#include "resolution/ArrestController.h"
#include "save/DataController_serialisation.h"

namespace {

using MemberRef = DataController::MemberRef;

// Far beyond anything a run reaches, and far enough below the integer limit that the next
// change cannot overflow.
constexpr int kCountTop = 1'000'000;
// Every week from the first chapter to the last, and a margin.
constexpr int kWeeksTop = 52 * 15;
// Each level after the first raised one skill, and five skills stop at the cap.
constexpr int kLevelTop = 5 * GameSystemData::MAX_SkillCap;
// Old enough for anyone alive in the first chapter, young enough for anyone born in the last.
constexpr int kEarliestBirthYear = 1833;
constexpr int kLatestBirthYear = 1945;

// Gathers what a load had to mend, so that it is told in one log line.
class Mends {
public:
    void Clamp(int& value, int low, int high, const std::string& what) {
        if (value >= low && value <= high) return;
        const int was = value;
        value = std::clamp(value, low, high);
        lines_.push_back(what + " " + std::to_string(was) + " became " + std::to_string(value));
    }
    void Note(std::string line) { lines_.push_back(std::move(line)); }
    void Tell(const std::string& heading) const {
        if (lines_.empty()) return;
        std::string text = "Load\t" + heading;
        for (const std::string& line : lines_) text += "\n\t" + line;
        engine::Log::Warning(text + "\n");
    }

private:
    std::vector<std::string> lines_;
};

void MendPerson(MemberData& person, Mends& mends) {
    const std::string who = person.fullName() + " (#" + std::to_string(person.charID) + "): ";
    mends.Clamp(person.energy, 0, 100, who + "energy");
    mends.Clamp(person.loyalty, -100, 100, who + "loyalty");
    mends.Clamp(person.level, 1, kLevelTop, who + "level");
    mends.Clamp(person.xp, 0, kCountTop, who + "experience");
    mends.Clamp(person.birthyear, kEarliestBirthYear, kLatestBirthYear, who + "birth year");
    mends.Clamp(person.conspiracy, 0, kCountTop, who + "conspiracy");
    mends.Clamp(person.empathy, 0, kCountTop, who + "empathy");
    mends.Clamp(person.propaganda, 0, kCountTop, who + "propaganda");
    mends.Clamp(person.strength, 0, kCountTop, who + "strength");
    mends.Clamp(person.literacy, 0, kCountTop, who + "literacy");
    mends.Clamp(person.weeksBusy, 0, kWeeksTop, who + "weeks busy");
    mends.Clamp(person.injuredWeeks, 0, kWeeksTop, who + "weeks injured");
    mends.Clamp(person.roundsArrested, 0, kWeeksTop, who + "weeks arrested");
    mends.Clamp(person.timesCharacterGotArrested, 0, kCountTop, who + "arrests");
    mends.Clamp(person.individualHeat, 0, kCountTop, who + "heat");
    mends.Clamp(person.emigrationWish, -kCountTop, kCountTop, who + "emigration wish");
    for (DelinquencyData& offence : person.delinquencies)
        mends.Clamp(offence.lifespan, 0, kWeeksTop, who + "offence " + offence.name + " weeks");
}

void DropEmpty(std::vector<MemberRef>& list, const char* name, Mends& mends) {
    const std::size_t empty = std::count(list.begin(), list.end(), nullptr);
    if (empty == 0) return;
    std::erase(list, nullptr);
    mends.Note(std::to_string(empty) + " empty entries dropped from " + name);
}

void MendCounts(std::map<ItemData::ItemKey, int>& counts, const char* name, Mends& mends) {
    for (auto& [item, amount] : counts)
        mends.Clamp(amount, 0, kCountTop,
                    std::string(name) + " " + engine::Enum<ItemData::ItemKey>::Name(item));
}

// A person is kept in the first of the persecuted lists that names them.
void MendPersecutedLists(ArrestController::SavedLists& lists, Mends& mends) {
    std::set<int> listed;
    for (auto& list : lists)
        std::erase_if(list, [&](const std::shared_ptr<PersecutedData>& entry) {
            if (!entry) return false;
            if (listed.insert(entry->charID).second) return false;
            mends.Note("person #" + std::to_string(entry->charID) +
                       " was in two persecuted lists; kept in the first");
            return true;
        });
}

}  // namespace

void DataController::MendLoadedRecord(DataController_serialisation& s) {
    Mends mends;
    DropEmpty(s.allMemberData, "the group", mends);
    DropEmpty(s.removedMember, "the former members", mends);
    DropEmpty(s.memberCandidates, "the candidates", mends);
    DropEmpty(s.namedSupporters, "the named supporters", mends);
    for (const auto* list :
         {&s.allMemberData, &s.removedMember, &s.memberCandidates, &s.namedSupporters})
        for (const MemberRef& person : *list) MendPerson(*person, mends);

    GameSystemData& game = s.gameSystemData;
    mends.Clamp(game.supporter, 0, kCountTop, "supporters");
    mends.Clamp(game.mostSupportHad, 0, kCountTop, "most supporters had");
    mends.Clamp(game.morale, -kCountTop, maxMorale, "morale");
    mends.Clamp(game.fame, -kCountTop, kCountTop, "fame");
    mends.Clamp(game.peopleSaved, 0, kCountTop, "people saved");
    mends.Clamp(game.mostMembersHad, 0, kCountTop, "most members had");
    mends.Clamp(s.week, 0, kWeeksTop, "week");
    MendCounts(s.groupInventory, "group inventory", mends);
    MendCounts(s.excessInventory, "excess inventory", mends);
    for (ActionObject_serialised& action : s.existingActions) {
        const std::string name = engine::Enum<keys::ActionKey>::Name(action.actionKey);
        mends.Clamp(action.duration, 0, kWeeksTop, name + " duration");
        mends.Clamp(action.currentMissionRisk, 0, kCountTop, name + " risk");
        MendCounts(action.missionInventory, (name + " inventory").c_str(), mends);
    }
    for (auto& [key, count] : s.playthroughProgressData.actionFullfilled)
        mends.Clamp(count, 0, kCountTop, "progress " + engine::Enum<keys::ActionKey>::Name(key));
    for (auto& [key, count] : s.playthroughProgressData.itemsGained)
        mends.Clamp(count, 0, kCountTop, "progress " + engine::Enum<ItemData::ItemKey>::Name(key));
    for (auto& [key, count] : s.playthroughProgressData.categoryFullfilled)
        mends.Clamp(count, 0, kCountTop, "progress of a category");
    for (auto& [key, count] : s.playthroughProgressData.actionTypesFullfilled)
        mends.Clamp(count, 0, kCountTop, "progress of an action type");
    mends.Clamp(s.playthroughProgressData.playerArrested, 0, kCountTop, "progress arrests");
    MendPersecutedLists(s.persecutedLists, mends);

    // The dead leave the group at the end of the week they died in; one saved in the group
    // without that removal pending would stay for ever.
    for (const MemberRef& member : s.allMemberData) {
        if (member->status != MemberData::Status::dead &&
            member->status != MemberData::Status::died_in_prison)
            continue;
        auto& queued = s.membersToRemoveThisTurnIDs;
        if (std::find(queued.begin(), queued.end(), member->charID) != queued.end()) continue;
        queued.push_back(member->charID);
        mends.Note(member->fullName() + " is dead and leaves the group this week");
    }
    mends.Tell("The save held values out of their range; they were mended:");
}

// The actions are the one truth of who is busy: a member they do not hold is free, and one they
// hold stays busy as long as the action runs.
void DataController::MendMemberActions() {
    Mends mends;
    for (const MemberRef& member : allMemberData) {
        if (!member) continue;
        ActionObject* action = member->GetCurrentActionObject();
        if (!action) {
            if (member->weeksBusy == 0 && member->currentActionKey == keys::ActionKey::NONE)
                continue;
            mends.Note(member->fullName() + " was saved busy with " +
                       engine::Enum<keys::ActionKey>::Name(member->currentActionKey) +
                       ", which no saved action holds them on; free again");
            member->weeksBusy = 0;
            member->currentActionKey = keys::ActionKey::NONE;
            continue;
        }
        // A repeated action keeps its members one week at a time, any other one for as long as
        // it runs; a member whose weeks ran out first would leave while the action still holds
        // them.
        const int wanted = action->doEveryWeek ? 1 : std::max(1, action->duration);
        if (member->weeksBusy >= wanted) continue;
        mends.Note(member->fullName() + " was saved busy for " + std::to_string(member->weeksBusy) +
                   " weeks on " + engine::Enum<keys::ActionKey>::Name(action->actionKey) +
                   ", which holds them " + std::to_string(wanted));
        member->weeksBusy = wanted;
    }
    mends.Tell("The saved members did not match the saved actions; the actions were followed:");
}
