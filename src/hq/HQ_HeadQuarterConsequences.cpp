/*
 * Carries out what a meeting does to the run: people leave, join or lose their work, and loyalty,
 * morale, supporters, intel and money shift. The immediate and the long-term code are read the
 * same way, as a key with an optional member number, and lead to a member bound to the current
 * event; without one, nothing of that code is applied. The loyalty step works from the numeric
 * fields and reads no code. The fields and memberEvent must be filled in before these methods run.
 */
#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "game/DataController.h"
#include "hq/HQ_HeadQuarterController.h"
#include "hq/ToggleCharactersInHQScene.h"

namespace {

using View = MemberData::PoliticalView;

bool Among(View view, std::initializer_list<View> views) {
    return std::find(views.begin(), views.end(), view) != views.end();
}

}  // namespace

// Splits at the first underscore and counts members from 1: FIRED_2 gives the key FIRED and index
// 1, plain FIRED gives index 0. An unreadable or out-of-range number is logged and falls back to
// index 0, so the result is null only when the event binds nobody or the chosen entry is itself
// empty.
std::shared_ptr<MemberData> HQ_HeadQuarterController::ConsequenceMember(const std::string& code,
                                                                        std::string& key,
                                                                        int& index) const {
    const std::size_t split = code.find('_');
    key = code.substr(0, split);
    index = 0;
    const auto& members = memberEvent.members;
    if (split != std::string::npos) {
        const std::string part = code.substr(split + 1);
        int n = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), n);
        // Trailing characters count as a failure too, so 2b is refused instead of being read as 2.
        if (error != std::errc() || end != part.data() + part.size())
            engine::Log::Error("Tried tp parse story consequence " + code +
                               " but could not find member id int");
        else
            index = n - 1;
        if (index < 0 || index >= static_cast<int>(members.size())) {
            engine::Log::Error("Story consequence " + code + " names member " +
                               std::to_string(index + 1) + " of " + std::to_string(members.size()) +
                               "; the event's first member is used");
            index = 0;
        }
        engine::Log::Info("Consequence\t" + key + " affects member index " + std::to_string(index) +
                          "\n");
    }
    // Must stand before the return below, since index is 0 here even when the list has no entries.
    if (members.empty()) {
        engine::Log::Warning("Story consequence " + code + " skipped: the event binds no member");
        return nullptr;
    }
    return members[index];
}

void HQ_HeadQuarterController::ExecuteMeetingConsequences() {
    std::string key;
    int index = 0;
    std::shared_ptr<MemberData> member = ConsequenceMember(consequence, key, index);
    DataController* run = DataController::instance.Get();
    if (!member || !run) return;
    if (key == "REMOVEMEMBER") {
        // The figure is hidden while the member still belongs to the run. The shared pointer held
        // here keeps the data alive through the removal.
        if (auto* characters = engine::FindObjectOfType<ToggleCharactersInHQScene>())
            characters->HideMember(*member);
        engine::Log::Info("Consequence\tremoves " + member->fullName() + "\n");
        run->AddMemberToBeRemovedThisTurn(member);
        run->RemoveAllMemberOnRemovalList();
    } else if (key == "HIREMEMBER") {
        auto& candidates = run->memberCandidates;
        // Hiring goes by position, so a waiting candidate moves to the front while the others keep
        // their order: A, B, C with C wanted becomes C, A, B.
        auto found = std::find(candidates.begin(), candidates.end(), member);
        if (found != candidates.end())
            std::rotate(candidates.begin(), found, found + 1);
        else
            run->AddCandidate(member, true);
        run->HireNewMember(0);
    } else if (key == "JOINWEDDING") {
        // Everyone in the group gains 1 heat; the bound member gets no special treatment but must
        // exist for the code to run.
        for (const auto& person : run->allMemberData)
            if (person) person->SetIndividualHeat(person->GetIndividualHeat() + 1);
    } else if (key == "FIRED") {
        engine::Log::Info("Consequence\t" + member->fullName() + " loses the work as " +
                          engine::Enum<MemberData::Occupation>::Name(member->occupation) + "\n");
        member->occupation = MemberData::Occupation::Unemployed;
    }
}

void HQ_HeadQuarterController::ExecuteMeetingLongTermConsequences() {
    engine::Log::Info("Add a long term consequence");
    std::string key;
    int index = 0;
    std::shared_ptr<MemberData> member = ConsequenceMember(longTermConsequence, key, index);
    if (!member) return;
    if (key == "KEPTPARTNEROFNAZIINGROUP") {
        if (std::shared_ptr<MemberData> spouse = member->spouse.lock())
            spouse->politicalView = View::Nazi;
        else
            engine::Log::Warning("Consequence\t" + member->fullName() +
                                 " has no spouse whose view could change\n");
        // The heat rises even when no spouse was found.
        member->SetIndividualHeat(member->GetIndividualHeat() + (member->jewish ? 2 : 1));
    }
    // Keys without an effect above are noted as well. An entry is the key, a semicolon and the
    // name, closed by an underscore so that the next one can simply be appended.
    if (MemberEventController* events = FindMemberEventController())
        events->meetingOutcomes += key + ";" + member->surName + " " + member->lastName + "_";
}

void HQ_HeadQuarterController::ExectueLoyaltyChanges() {
    DataController* run = DataController::instance.Get();
    if (!run) return;
    const auto& bound = memberEvent.members;
    // These two go by position in the event. A bound member who is also reached by the loop below
    // gets the group's changes on top.
    if (memberOnesLoyaltyChange != 0 && !bound.empty() && bound[0])
        run->ChangeLoyalty(*bound[0], memberOnesLoyaltyChange);
    if (memberTwosLoyaltyChange != 0 && bound.size() > 1 && bound[1])
        run->ChangeLoyalty(*bound[1], memberTwosLoyaltyChange);
    if (moraleChange != 0)
        run->ChangeMoraleValue(moraleChange, true, RunState::moraleChangeReason::inkEvents);
    if (supporterChange != 0)
        run->ChangeSupportValue(supporterChange, true, true,
                                RunState::supporterChangeReason::inkEvents);
    if (intelChange != 0)
        run->ChangeSpecificItemData(ItemData::ItemKey::INTEL, intelChange, true, true,
                                    RunState::supporterChangeReason::NONE);
    if (moneyChange != 0)
        run->ChangeSpecificItemData(ItemData::ItemKey::MONEY, moneyChange, true, true,
                                    RunState::supporterChangeReason::NONE);
    // Slot 0 is left out of the group's changes. For the others they add up: with 2 for the group,
    // -1 for conservatives and 1 for christians, a CatholicConservative gets three calls, while a
    // view in none of the lists gets only the 2.
    for (std::size_t i = 1; i < run->allMemberData.size(); ++i) {
        MemberData* person = run->allMemberData[i].get();
        if (!person) continue;
        const View view = person->politicalView;
        if (groupsLoyaltyChange != 0) run->ChangeLoyalty(*person, groupsLoyaltyChange);
        if (progressiveLoyaltyChange != 0 &&
            Among(view, {View::Anarchist, View::Communist, View::SocialDemocrat}))
            run->ChangeLoyalty(*person, progressiveLoyaltyChange);
        if (conservativeLoyaltyChange != 0 &&
            Among(view, {View::ChristianConservative, View::CatholicConservative, View::Monarchist,
                         View::NationalConservative}))
            run->ChangeLoyalty(*person, conservativeLoyaltyChange);
        if (christianLoyaltyChange != 0 &&
            Among(view, {View::ChristianLiberal, View::ChristianConservative,
                         View::CatholicConservative}))
            run->ChangeLoyalty(*person, christianLoyaltyChange);
    }
}
