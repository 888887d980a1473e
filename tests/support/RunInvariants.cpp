#include "support/RunInvariants.h"

#include <algorithm>
#include <limits>
#include <set>

#include "base/RunState.h"
#include "base/actions/ActionObject.h"
#include "citymap/DistrictController.h"
#include "engine/core/GameObject.h"
#include "game/DataController.h"
#include "resolution/ArrestController.h"
#include "resolution/HideoutController.h"

namespace {

std::string ItemName(ItemData::ItemKey item) { return engine::Enum<ItemData::ItemKey>::Name(item); }

void Bound(std::vector<std::string>& failures, const std::string& where, const std::string& what,
           int value, int low, int high) {
    if (value >= low && value <= high) return;
    failures.push_back(where + what + " is " + std::to_string(value) + ", outside " +
                       std::to_string(low) + ".." + std::to_string(high));
}

}  // namespace

RunInvariants::RunInvariants(std::uint32_t seed) : seed_(seed) {
    subscription_ = RunState::ItemsMadeOrSpent.Subscribe(
        [this](ItemData::ItemKey item, int change) { told_[item] += change; });
}

RunInvariants::~RunInvariants() { RunState::ItemsMadeOrSpent.Unsubscribe(subscription_); }

std::string RunInvariants::Where(const DataController& run) const {
    return "week " + std::to_string(run.week) + ", seed " + std::to_string(seed_) + ": ";
}

std::vector<ActionObject*> RunInvariants::LiveActions(const DataController& run) {
    std::vector<ActionObject*> actions;
    for (const auto& child : run.gameObject().Children())
        if (auto* action = child->GetComponent<ActionObject>())
            if (!child->IsBeingDestroyed()) actions.push_back(action);
    return actions;
}

std::map<RunInvariants::Item, int> RunInvariants::Totals(const DataController& run) {
    std::map<Item, int> totals;
    for (const auto& [item, amount] : run.groupInventory.Content()) totals[item] += amount;
    for (const auto& [item, amount] : run.excessInventory.Content()) totals[item] += amount;
    for (ActionObject* action : LiveActions(run))
        for (const auto& [item, amount] : action->missionInventory.Content())
            totals[item] += amount;
    return totals;
}

void RunInvariants::BeginWeek(const DataController& run) {
    startWeek_ = run.week;
    startPlayerArrests_ = run.Player() ? run.Player()->timesCharacterGotArrested : 0;
    startTotals_ = Totals(run);
    told_.clear();
}

std::vector<std::string> RunInvariants::CheckState(const DataController& run) const {
    std::vector<std::string> failures;
    const std::string where = Where(run);
    const std::vector<ActionObject*> actions = LiveActions(run);

    std::map<int, std::vector<std::string>> actionsOf;
    for (ActionObject* action : actions)
        for (const auto& member : action->involvedMember)
            if (member)
                actionsOf[member->charID].push_back(
                    engine::Enum<keys::ActionKey>::Name(action->actionKey));
    for (const auto& [id, names] : actionsOf)
        if (names.size() > 1) {
            std::string list;
            for (const std::string& name : names) list += " " + name;
            failures.push_back(where + "member " + std::to_string(id) + " is in " +
                               std::to_string(names.size()) + " actions:" + list);
        }

    for (ActionObject* action : actions)
        for (const auto& member : action->involvedMember)
            if (member && std::find(run.allMemberData.begin(), run.allMemberData.end(), member) ==
                              run.allMemberData.end())
                failures.push_back(where + engine::Enum<keys::ActionKey>::Name(action->actionKey) +
                                   " holds " + member->fullName() + " (" +
                                   std::to_string(member->charID) + "), who is not in the group");

    // Each person is in one of the group, the candidates and the named supporters at most, a
    // former member is not in the group, and a persecuted person is in one list.
    std::map<int, std::string> placeOf;
    auto place = [&](const std::vector<std::shared_ptr<MemberData>>& list, const char* name) {
        for (const auto& person : list) {
            if (!person) continue;
            const auto [known, added] = placeOf.emplace(person->charID, name);
            if (!added)
                failures.push_back(where + person->fullName() + " (" +
                                   std::to_string(person->charID) + ") is in " + known->second +
                                   " and in " + name);
        }
    };
    place(run.allMemberData, "the group");
    place(run.memberCandidates, "the candidates");
    place(run.namedSupporters, "the named supporters");
    placeOf.clear();
    place(run.allMemberData, "the group");
    place(run.removedMember, "the former members");
    if (const ArrestController* arrests = ArrestController::instance.Get()) {
        std::map<int, int> listOf;
        const auto lists = {&arrests->imprisonedPersecuted, &arrests->recentlyFreed,
                            &arrests->protectedPersecuted, &arrests->rescuedPersecuted,
                            &arrests->missingPersecuted};
        int index = 0;
        for (const auto* list : lists) {
            for (const auto& entry : *list)
                if (entry && !listOf.emplace(entry->charID, index).second)
                    failures.push_back(where + "persecuted person " +
                                       std::to_string(entry->charID) + " is in lists " +
                                       std::to_string(listOf[entry->charID]) + " and " +
                                       std::to_string(index));
            ++index;
        }
    }

    for (const auto& member : run.allMemberData) {
        if (!member) {
            failures.push_back(where + "the group holds an empty member entry");
            continue;
        }
        const std::string who =
            "member " + std::to_string(member->charID) + " (" + member->fullName() + ") ";
        ActionObject* current = member->GetCurrentActionObject();
        if (member->currentActionKey != keys::ActionKey::NONE || current) {
            const bool live =
                current && std::find(actions.begin(), actions.end(), current) != actions.end();
            const bool listed =
                live &&
                std::any_of(current->involvedMember.begin(), current->involvedMember.end(),
                            [&](const auto& m) { return m && m->charID == member->charID; });
            if (!listed)
                failures.push_back(where + who + "is busy with " +
                                   engine::Enum<keys::ActionKey>::Name(member->currentActionKey) +
                                   " but on no live action that lists the member");
        }
        // Who died in a week leaves the group when the next week or chapter starts; a run that
        // ended in that week keeps them queued for its epilogue.
        const auto& queued = run.membersToRemoveThisTurn;
        if (member->status == MemberData::Status::dead &&
            std::find(queued.begin(), queued.end(), member) == queued.end())
            failures.push_back(where + who + "is dead and still in the group");
        Bound(failures, where, who + "loyalty", member->loyalty, -100, 100);
        Bound(failures, where, who + "energy", member->energy, 0, 100);
        Bound(failures, where, who + "heat", member->individualHeat, 0, 1000);
    }

    // Morale has no floor of its own: below its line the low-morale screen decides the run's
    // fate. Only its ceiling holds.
    Bound(failures, where, "morale", run.gameSystemData.morale, std::numeric_limits<int>::min(),
          run.MaxMorale());
    Bound(failures, where, "supporters", run.gameSystemData.Supporter(), 0, 1000000);
    Bound(failures, where, "group heat", run.groupHeat, 0, 1000);
    if (const DistrictController* districts = DistrictController::Current())
        for (const auto& record : districts->districtDatas)
            Bound(failures, where,
                  "threat of " + engine::Enum<DistrictData::DistrictKey>::Name(record.districtKey),
                  record.currentThreatLevel, 0, GameSystemData::MAX_DistrictThreatLevel);
    if (HideoutController* hideouts = HideoutController::instance.Get()) {
        std::set<DistrictData::DistrictKey> seen;
        for (const auto& hideout : hideouts->hideouts) {
            const std::string name =
                "hideout in " + engine::Enum<DistrictData::DistrictKey>::Name(hideout.district);
            if (!seen.insert(hideout.district).second)
                failures.push_back(where + "a second " + name);
            Bound(failures, where, name + " inhabitants", hideout.InhabitantCount(), 0,
                  HideoutController::HideOut::HideOut_SIZE);
            if (hideout.suppliedWeeks < 0)
                failures.push_back(where + name + " has " + std::to_string(hideout.suppliedWeeks) +
                                   " weeks of supplies");
        }
    }
    for (const auto& [item, amount] : Totals(run))
        if (amount < 0)
            failures.push_back(where + ItemName(item) + " count is " + std::to_string(amount));
    return failures;
}

std::vector<std::string> RunInvariants::EndWeek(const DataController& run, bool chapterEnded) {
    std::vector<std::string> failures = CheckState(run);
    const std::string where = Where(run);
    // The leader's custody, counted when it ends, lets up to three more weeks pass.
    const bool heldThisWeek =
        run.Player() && run.Player()->timesCharacterGotArrested > startPlayerArrests_;
    const int mostWeeks = startWeek_ + 1 + (heldThisWeek ? 3 : 0);
    if (!chapterEnded && (run.week < startWeek_ + 1 || run.week > mostWeeks))
        failures.push_back(where + "the week counter went from " + std::to_string(startWeek_) +
                           " to " + std::to_string(run.week));

    const std::map<Item, int> totals = Totals(run);
    std::set<Item> kinds;
    for (const auto& [item, amount] : startTotals_) kinds.insert(item);
    for (const auto& [item, amount] : totals) kinds.insert(item);
    for (const auto& [item, amount] : told_) kinds.insert(item);
    auto at = [](const std::map<Item, int>& from, Item item) {
        auto found = from.find(item);
        return found == from.end() ? 0 : found->second;
    };
    for (Item item : kinds) {
        const int before = at(startTotals_, item);
        const int after = at(totals, item);
        const int changed = at(told_, item);
        if (after - before != changed)
            failures.push_back(where + ItemName(item) + " went from " + std::to_string(before) +
                               " to " + std::to_string(after) + " but the week made or spent " +
                               std::to_string(changed));
    }
    return failures;
}
