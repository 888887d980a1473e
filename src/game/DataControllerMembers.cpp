/*
 * Keeps the group's roster: it looks people up by index or name, moves them between the candidate,
 * active, supporter and former lists, and fills their names into texts. Hiring runs from
 * HireNewMember through the candidate lookup to AddMemberToGroup, which changes the lists, and
 * then on to an outing that is under way. Leaving can be queued in membersToRemoveThisTurn, while
 * RemoveMemberFromGroup does the actual move and names a successor when the player character goes.
 * The lists hold references to the same person objects, so most membership tests compare identity
 * rather than names.
 */
#include <algorithm>
#include <string>

#include "base/actions/ActionObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/TextTools.h"
#include "game/DataController.h"
#include "memberpanel/CM_MemberDisplayController.h"
#include "members/CharacterGeneratorSVG.h"
#include "members/LeaderSucessionPlan.h"
#include "members/ProgressTracker.h"

namespace {

using MemberRef = DataController::MemberRef;

// Empty slots are skipped, and when two persons share a full name the one earlier in the list
// wins. No match gives nullptr, which each caller turns into its own answer or log line.
MemberRef FirstByName(const std::vector<MemberRef>& list, const std::string& fullName) {
    for (const auto& person : list)
        if (person && person->fullName() == fullName) return person;
    return nullptr;
}

// Compares the references themselves, so a different object with the same name or charID does not
// count as being in the list.
bool Contains(const std::vector<MemberRef>& list, const MemberRef& person) {
    return std::find(list.begin(), list.end(), person) != list.end();
}

// An action nobody has joined does not count as under way, whatever its type. The actionData test
// has to come before missionType is read.
bool RunsWithMembers(const ActionObject& action) {
    if (action.involvedMember.empty() || !action.actionData) return false;
    auto type = action.actionData->missionType;
    return type == keys::MissionType::Recreational || type == keys::MissionType::Leader;
}

}  // namespace

// An index outside the group is logged and answered with nullptr. A valid index can still give an
// empty slot, so callers test the result either way.
MemberRef DataController::GetSpecificMemberData(int memberIndex) const {
    if (memberIndex < 0 || memberIndex >= GroupSize()) {
        engine::Log::Error("Data\tNo member at index " + std::to_string(memberIndex) + "\n");
        return nullptr;
    }
    return allMemberData[static_cast<size_t>(memberIndex)];
}

MemberRef DataController::GetSpecificPotentialMemberData(int index) const {
    if (memberCandidates.empty()) {
        engine::Log::Error("There is no potential member");
        return nullptr;
    }
    // The range is tested before the slot is read, and the negative case before the cast, which
    // would otherwise turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(memberCandidates.size()) ||
        !memberCandidates[static_cast<size_t>(index)]) {
        engine::Log::Error("the potential member is NULL at index " + std::to_string(index));
        return nullptr;
    }
    MemberRef candidate = memberCandidates[static_cast<size_t>(index)];
    engine::Log::Info("found potential member at index " + std::to_string(index) + " " +
                      candidate->fullName());
    return candidate;
}

// formerMember is overwritten in both cases: after a false result it is null, not what the caller
// had in it before.
bool DataController::IsFormerMember(const std::string& fullName, MemberRef& formerMember) const {
    formerMember = FirstByName(removedMember, fullName);
    return formerMember != nullptr;
}

MemberRef DataController::FindFormerMemberByName(const std::string& fullName) const {
    if (MemberRef found = FirstByName(removedMember, fullName)) {
        engine::Log::Info("Found former member " + fullName);
        return found;
    }
    engine::Log::Warning("Name " + fullName + "  does not exist.");
    return nullptr;
}

MemberRef DataController::FindMemberByName(const std::string& fullName) const {
    if (MemberRef found = FirstByName(allMemberData, fullName)) return found;
    engine::Log::Error("Name " + fullName + "  does not exist.");
    return nullptr;
}

// Compares addresses, so a copy of a member's data is not recognised as that member.
bool DataController::IsMember(const MemberData& character) const {
    return std::any_of(allMemberData.begin(), allMemberData.end(),
                       [&](const MemberRef& m) { return m.get() == &character; });
}

// Asks without logging, for names that may well not be members; FindMemberByName logs an error on
// the same miss. The out parameter is null after false.
bool DataController::IsMember(const std::string& fullName, MemberRef& member) const {
    member = FirstByName(allMemberData, fullName);
    return member != nullptr;
}

// Frees a member on both counts, the busy weeks and the bound action, since clearing one alone
// would leave the person half occupied. ReleaseVanishedAction relies on this for saved actions
// that can no longer run.
void DataController::ResetMemberAction(MemberData& memberToReset) {
    memberToReset.weeksBusy = 0;
    memberToReset.SetCurrentActionObject(nullptr);
}

// Only queues the person; allMemberData stays as it is until RemoveMemberFromGroup runs. The
// player character is refused here, although RemoveMemberFromGroup itself can take one out.
void DataController::AddMemberToBeRemovedThisTurn(const MemberRef& member) {
    if (!member) return;
    if (member->isPlayerCharacter) {
        engine::Log::Warning("tried to remove player character. This is not possible");
        return;
    }
    // Queued once is removed once: a second entry would file the person twice as a former member.
    if (Contains(membersToRemoveThisTurn, member)) return;
    membersToRemoveThisTurn.push_back(member);
}

// The succession plan ranks everyone who is left; a leader must be able to act, so persons
// in prison, dead or waiting for their own removal follow those who can, each part in the
// plan's order. Only when nobody can lead does the plan's first person take over anyway.
void DataController::RemoveMemberFromGroup(const MemberRef& memberToRemove) {
    if (!memberToRemove) return;
    if (!Contains(allMemberData, memberToRemove)) {
        engine::Log::Warning(memberToRemove->fullName() + " is not in the group; nothing removed.");
        return;
    }
    // The new roster is built on the side and leaves out empty slots, which is why the succession
    // step below can dereference its entries without testing them.
    std::vector<MemberRef> remaining;
    for (const auto& member : allMemberData)
        if (member && member != memberToRemove) remaining.push_back(member);
    removedMember.push_back(memberToRemove);

    // The action is fetched before the member leaves it, because its head count is still needed
    // afterwards. With minMember 3, a party of four goes on with three, while a party of three
    // drops to two and is ended.
    if (ActionObject* action = memberToRemove->GetCurrentActionObject()) {
        memberToRemove->RemoveMemberFromAction();
        if (static_cast<int>(action->involvedMember.size()) < action->minMember)
            action->ForceEndAction();
    }

    if (memberToRemove->isPlayerCharacter) {
        engine::Log::Warning("player character removed from group");
        memberToRemove->isPlayerCharacter = false;
        if (!remaining.empty()) {
            // Works on the list that later becomes allMemberData, so the order made here and by
            // the partition below is also the group's new order.
            LeaderSucessionPlan::RebuildGroup(remaining);
            // With the plan's order A in prison, B active, C active but queued for removal and D
            // active, the result is B, D, A, C and B takes over. If nobody qualifies the order
            // stays unchanged and A leads.
            std::stable_partition(remaining.begin(), remaining.end(), [&](const MemberRef& m) {
                return m->IsMemberActive() && !Contains(membersToRemoveThisTurn, m);
            });
            remaining.front()->isPlayerCharacter = true;
        }
    }
    // The roster is replaced last, so whatever the steps above call still finds the leaving person
    // in allMemberData.
    allMemberData = std::move(remaining);
    engine::Log::Info("REMOVE MEMBER " + memberToRemove->fullName());
}

// Returns true only when the candidate really joined. The cap is tested here as well as in
// AddMemberToGroup, so that a full group ends as a plain info entry before any candidate is looked
// up.
bool DataController::HireNewMember(int potentialMemberIndex) {
    if (memberCandidates.empty()) {
        engine::Log::Info("Not enough potential members");
        return false;
    }
    if (GroupSize() >= maxMember) {
        engine::Log::Info("Group full");
        return false;
    }
    MemberRef candidate = GetSpecificPotentialMemberData(potentialMemberIndex);
    if (!candidate) return false;
    engine::Log::Info("Hire new candidate " + candidate->fullName());
    // Must succeed before the outing is touched: a candidate refused for a charID already in the
    // group must not be bound to an action.
    if (!AddMemberToGroup(candidate)) return false;
    PutHireOnRunningGroupAction(candidate);
    // The display may not exist at this moment; the hire stands without it.
    if (CM_MemberDisplayController* bar = CM_MemberDisplayController::instance.Get())
        bar->UpdateMemberButtons();
    return true;
}

// A new member joins the group's recreational or leader outing that is under way: the one the
// open screen holds when there is one, else the first such action that has members. One
// action only, since a member's binding replaces any earlier one.
void DataController::PutHireOnRunningGroupAction(const MemberRef& hired) {
    ActionObject* target = nullptr;
    if (ActionObject* current = currentActionObject.Get(); current && RunsWithMembers(*current))
        target = current;
    // Reached when no action is on screen or the one there does not qualify. Objects already being
    // destroyed can still turn up in the search, and binding the new member to one would tie them
    // to an action about to vanish.
    if (!target)
        for (ActionObject* action : engine::FindObjectsOfType<ActionObject>(true))
            if (!action->gameObject().IsBeingDestroyed() && RunsWithMembers(*action)) {
                target = action;
                break;
            }
    if (target) hired->AddMemberToAction(*target);
}

// Every refusal comes before the first write, so a false result leaves the person and all lists as
// they were.
bool DataController::AddMemberToGroup(const MemberRef& newMember) {
    if (!newMember) return false;
    if (GroupSize() >= maxMember) {
        engine::Log::Warning("Tried to add member despite cap.");
        return false;
    }
    // Compares charID instead of the reference because saves name the people in actions and in the
    // removal queue by that id; two members sharing one could not be told apart after loading.
    for (const auto& member : allMemberData) {
        if (member && member->charID == newMember->charID) {
            engine::Log::Error("Attempted to add " + newMember->fullName() + ", while " +
                               member->fullName() + "(same CharID) is already in the Group.");
            return false;
        }
    }
    newMember->status = MemberData::Status::active;
    newMember->weeksBusy = 0;
    allMemberData.push_back(newMember);
    // A former member who comes back is a member again, not both at once.
    std::erase(removedMember, newMember);
    ApplyRandomQuirkToMember(*newMember);
    // Has to follow the push_back, so that the new member is counted in the record size.
    gameSystemData.mostMembersHad = std::max(gameSystemData.mostMembersHad, GroupSize());
    // A candidate is finished once off the candidate list. The two steps below are for a person
    // who came another way, such as a named supporter, who must not stay in both lists.
    if (Contains(memberCandidates, newMember)) {
        RemoveCandidate(newMember);
        return true;
    }
    std::erase(namedSupporters, newMember);
    AddSpouseAsNamedSupporter(*newMember);
    return true;
}

// Lists the abilities whose group average is below 4, with "much" appended below 3. Values 2, 3
// and 3 average 2.67 and give the name plus "much", 3.5 gives the bare name, and exactly 4 is left
// out.
std::vector<std::string> DataController::GetWhichSkillsAreNeededForGroup() const {
    std::vector<std::string> needed;
    std::vector<MemberRef> group;
    for (const auto& member : allMemberData)
        if (member) group.push_back(member);
    for (auto ability : engine::Enum<MemberData::Ability>::Values()) {
        if (ability == MemberData::Ability::none) continue;
        double sum = 0;
        for (const auto& member : group) sum += member->GetSkillValue(ability, false);
        // An empty group counts as average 0 instead of dividing by zero, so every ability is then
        // reported with "much".
        double average = group.empty() ? 0.0 : sum / static_cast<double>(group.size());
        std::string entry = engine::Enum<MemberData::Ability>::Name(ability);
        if (average < 3) entry += "much";
        if (average < 4) needed.push_back(entry);
        engine::Log::Info("Skill needed " + entry);
    }
    return needed;
}

// Maps the first three entries to the pointer version below. Missing ones become null, and entries
// after the third are ignored.
std::string DataController::ReplaceMemberTextTokens(std::string updatedText,
                                                    const std::vector<MemberRef>& members) {
    const MemberData* one = !members.empty() ? members[0].get() : nullptr;
    const MemberData* two = members.size() >= 2 ? members[1].get() : nullptr;
    const MemberData* three = members.size() >= 3 ? members[2].get() : nullptr;
    return ReplaceMemberTextTokens(std::move(updatedText), one, two, three);
}

std::string DataController::ReplaceMemberTextTokens(std::string updatedText,
                                                    const MemberData* member1,
                                                    const MemberData* member2,
                                                    const MemberData* member3) {
    // The prefix forms the token: the first member's surName replaces {memberOnes_sur_name}, the
    // second's {memberTwos_sur_name}. The tokens of a null slot stay in the text as they are.
    const std::pair<const MemberData*, std::string_view> slots[] = {
        {member1, "memberOnes"}, {member2, "memberTwos"}, {member3, "memberThrees"}};
    for (const auto& [member, prefix] : slots) {
        if (!member) continue;
        updatedText = engine::TextTools::ReplaceAll(
            std::move(updatedText), "{" + std::string(prefix) + "_sur_name}", member->surName);
        updatedText = engine::TextTools::ReplaceAll(
            std::move(updatedText), "{" + std::string(prefix) + "_last_name}", member->lastName);
        updatedText = engine::TextTools::ReplaceAll(
            std::move(updatedText), "{" + std::string(prefix) + "_full_name}", member->fullName());
    }
    // Texts can carry a line break as the two characters backslash and n; these become one real
    // newline.
    updatedText = engine::TextTools::ReplaceAll(std::move(updatedText), "\\n", "\n");
    return updatedText;
}

// Drops the first underscore-separated part that contains the given text and closes each kept part
// with an underscore. Removing "b" from "a_bc_d_" gives "a_d_"; later parts that also match are
// kept.
void DataController::RemoveMeetingOutcome(const std::string& outcomeToRemove) {
    MemberEventController* events = MemberEventController::instance.Get();
    if (!events) return;
    std::vector<std::string> parts;
    std::string part;
    // The extra underscore makes the last part end like the others. If the string already ends
    // with one, this yields an empty part, which the rebuild leaves out.
    for (char c : events->meetingOutcomes + "_") {
        if (c != '_') {
            part += c;
            continue;
        }
        parts.push_back(part);
        part.clear();
    }
    bool dropped = false;
    std::string rebuilt;
    for (const auto& p : parts) {
        if (!dropped && p.find(outcomeToRemove) != std::string::npos) {
            dropped = true;
            continue;
        }
        if (!p.empty()) rebuilt += p + "_";
    }
    events->meetingOutcomes = rebuilt;
}

// A name that is not a PerkKey counts as inactive, so a misspelt perk shows up only as this
// warning.
bool DataController::IsPerkActive(std::string_view perkName) const {
    auto perk = engine::Enum<keys::PerkKey>::Parse(perkName);
    if (!perk) {
        engine::Log::Warning("Unknown perk: " + std::string(perkName));
        return false;
    }
    return ProgressTracker::IsPerkActive(*perk);
}

// Without a generator the member is left unchanged, and callers get no result telling them so.
void DataController::GenerateSpouse(MemberData& member) {
    CharacterGeneratorSVG* generator = charGen.Get();
    if (!generator) {
        engine::Log::Warning("No character generator to make a spouse for " + member.fullName());
        return;
    }
    generator->GenerateSpouse(member);
}
