#include <algorithm>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/DataController.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationVariables.h"
#include "members/CharacterGeneratorSVG.h"
#include "members/ProgressTracker.h"

namespace {

using MemberRef = DataController::MemberRef;

// Generated persons whose first name is taken are dropped; with a small name pool every draw
// may be taken, so the drawing gives up after this many tries per wanted person.
constexpr int kDrawsPerCandidate = 50;

bool HasID(const std::vector<MemberRef>& list, int charID) {
    return std::any_of(list.begin(), list.end(),
                       [&](const MemberRef& m) { return m && m->charID == charID; });
}

bool Holds(const std::vector<MemberRef>& list, const MemberRef& person) {
    return std::find(list.begin(), list.end(), person) != list.end();
}

}  // namespace

void DataController::AddSpouseAsNamedSupporter(const MemberData& person) {
    MemberRef spouse = person.spouse.lock();
    if (!spouse) spouse = person.generatedSpouse;
    if (!spouse || HasID(allMemberData, spouse->charID)) return;
    if (Holds(removedMember, spouse) || Holds(memberCandidates, spouse) ||
        Holds(namedSupporters, spouse))
        return;
    namedSupporters.push_back(spouse);
}

// By value: callers hand in a slot of the candidate list itself, which the erase frees.
void DataController::RemoveCandidate(MemberRef candidate) {
    if (!candidate) return;
    std::erase(memberCandidates, candidate);
    if (!HasID(allMemberData, candidate->charID)) namedSupporters.push_back(candidate);
}

bool DataController::AddCandidate(const MemberRef& candidate, bool noSpouseCheck) {
    if (!candidate) return false;
    if (!noSpouseCheck && candidate->IsGroupMemberSpouse()) return false;
    memberCandidates.insert(memberCandidates.begin(), candidate);
    candidate->weeksBusy = weeksCandidatesStayAround;
    std::erase(namedSupporters, candidate);
    // Each pass shortens the list, also when the oldest entry is empty.
    while (static_cast<int>(memberCandidates.size()) > GameSystemData::MAX_candidateList) {
        MemberRef oldest = std::move(memberCandidates.back());
        memberCandidates.pop_back();
        RemoveCandidate(std::move(oldest));
    }
    AddSpouseAsNamedSupporter(*candidate);
    return true;
}

void DataController::AddCandidate(int candidateAmount) {
    if (candidateAmount <= 0) return;
    std::set<std::string> taken;
    for (const auto& member : allMemberData)
        if (member) taken.insert(member->surName);

    std::vector<MemberRef> pool;
    for (const auto& person : namedSupporters) {
        if (!person || person->politicalView == MemberData::PoliticalView::Nazi) continue;
        if (person->status == MemberData::Status::arrested || person->isPersecuted) continue;
        if (taken.count(person->surName) || person->IsGroupMemberSpouse()) continue;
        pool.push_back(person);
    }

    CharacterGeneratorSVG* generator = charGen.Get();
    int draws = 0;
    while (static_cast<int>(pool.size()) < candidateAmount && generator &&
           draws < kDrawsPerCandidate * candidateAmount) {
        ++draws;
        MemberRef person = generator->GenerateRandomCharacter();
        if (person && !taken.count(person->surName)) pool.push_back(person);
    }
    if (static_cast<int>(pool.size()) < candidateAmount)
        engine::Log::Warning("Data\tOnly " + std::to_string(pool.size()) + " of " +
                             std::to_string(candidateAmount) +
                             " candidates could be found; the first names ran out.\n");

    int count = std::min(candidateAmount, static_cast<int>(pool.size()));
    int start = engine::Random::Range(0, static_cast<int>(pool.size()) - count + 1);
    for (int i = start; i < start + count; ++i) AddCandidate(pool[static_cast<size_t>(i)], false);
}

DataController::MemberRef DataController::GeneratePerson(
    MemberData::Gender gender, int age, int jewish, MemberData::SexualOrientation orientation) {
    CharacterGeneratorSVG* generator = charGen.Get();
    if (!generator) {
        engine::Log::Error("Data\tNo character generator to make a person with\n");
        return nullptr;
    }
    return generator->GenerateCharacter(
        false, false, gender, age < 0 ? -1 : age, orientation, MemberData::MaritalStatus::none,
        jewish, MemberData::Occupation::NONE, MemberData::PoliticalView::NONE);
}

void DataController::TrackGain(ItemData::ItemKey gainedItem, int amount) {
    ProgressTracker::Track(gainedItem, amount);
}

std::string DataController::ReplaceMissionTokens(std::string text,
                                                 const std::vector<MemberRef>& members,
                                                 const std::vector<MemberRef>& additional,
                                                 keys::DistrictKey district) const {
    const auto member = [&](size_t i) { return i < members.size() ? members[i].get() : nullptr; };
    text = ReplaceMemberTextTokens(std::move(text), member(0), member(1), member(2));
    for (size_t i = 0; i < members.size() && i < 3; ++i)
        if (members[i])
            text = Localisation::ReplaceGenderTextToken(std::move(text), members[i]->gender,
                                                        static_cast<int>(i));
    text = Localisation::ReplaceInvolved(std::move(text), additional);
    const std::string token = "{district}";
    const std::string name = LocalisationVariables::District(district);
    for (size_t at = text.find(token); at != std::string::npos;
         at = text.find(token, at + name.size()))
        text.replace(at, token.size(), name);
    return text;
}
