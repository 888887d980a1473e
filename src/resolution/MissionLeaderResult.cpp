#include "resolution/MissionLeaderResult.h"

#include <algorithm>
#include <charconv>

#include "base/GameSystemData.h"
#include "base/MemberData.h"
#include "base/RunState.h"
#include "base/keys/DisruptionKey.h"
#include "engine/core/Log.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "resolution/MissionDisruption.h"
#include "resolution/MissionOutcome.h"

bool MissionLeaderResult::AddEventOutcome(
    const std::string& eventDescription,
    const std::vector<std::shared_ptr<MemberData>>& potenciallyAffected) {
    const size_t cut = eventDescription.find('_');
    if (cut == std::string::npos) return false;
    const std::string_view name(eventDescription.data(), cut);
    const std::optional<keys::DisruptionResult> result =
        engine::Enum<keys::DisruptionResult>::Parse(name);
    // Only a result's own name counts: the enumeration's reader also takes numbers, and a
    // script writing "3_1" must not injure anybody by accident.
    if (!result || engine::Enum<keys::DisruptionResult>::Name(*result) != name) return false;
    const size_t end = eventDescription.find('_', cut + 1);
    const std::string_view number =
        std::string_view(eventDescription)
            .substr(cut + 1, end == std::string::npos ? std::string::npos : end - cut - 1);
    int index = 0;
    const auto [rest, error] = std::from_chars(number.data(), number.data() + number.size(), index);
    if (error != std::errc() || rest != number.data() + number.size() || number.empty())
        return false;
    if (index < 1 || index > static_cast<int>(potenciallyAffected.size())) return false;
    const std::shared_ptr<MemberData>& member = potenciallyAffected[static_cast<size_t>(index - 1)];
    if (!member) return false;
    engine::Log::Info("Event outcome: " + member->fullName() + " has been " +
                      engine::Enum<keys::DisruptionResult>::Name(*result));
    eventOutcomes.push_back({member, *result});
    return true;
}

namespace {

using Result = keys::DisruptionResult;

bool IsDead(const MemberData& member) {
    return member.status == MemberData::Status::dead ||
           member.status == MemberData::Status::died_in_prison;
}

// Outside hard mode a story branch does not end the run: what would kill the player wounds
// him, and a wound on a wound only keeps him in bed longer.
bool SparePlayer(MemberData& member, Result& outcome) {
    const RunState* run = RunState::Current();
    if (!member.isPlayerCharacter || (run && run->gameSystemData.hardMode)) return false;
    const bool deadly =
        outcome == Result::KILLED || (outcome == Result::INJURED && member.IsMemberInjured());
    if (!deadly) return false;
    engine::Log::Info("Event outcome: " + member.fullName() +
                      " is the player and is wounded instead of " +
                      engine::Enum<Result>::Name(outcome));
    outcome = Result::INJURED;
    if (!member.IsMemberInjured()) return false;
    member.injuredWeeks = std::max(member.injuredWeeks, GameSystemData::DEFAULT_WoundedWeeks);
    if (member.status != MemberData::Status::arrested) member.status = MemberData::Status::injured;
    return true;
}

}  // namespace

std::string MissionLeaderResult::ApplyEventOutcomes(MissionOutcome& changedOutcome) {
    std::string told;
    for (EventOutcome& consequence : eventOutcomes) {
        MemberData* member = consequence.affectedMember.get();
        if (member && IsDead(*member)) {
            // Nothing more can befall the dead, and a line saying so would read as a new death.
            engine::Log::Warning("Event	" + member->fullName() + " is dead; " +
                                 engine::Enum<Result>::Name(consequence.outcome) +
                                 " is not applied.\n");
            continue;
        }
        if (!member || !SparePlayer(*member, consequence.outcome))
            MissionDisruption::ApplyIndividualEffect(changedOutcome, consequence.affectedMember,
                                                     consequence.outcome,
                                                     keys::DisruptionKey::NONE);
        told += "\n" + Localisation::ReplaceMemberOne(
                           Localisation::texts().GetDisruptionText(consequence.outcome), member);
    }
    return told;
}
