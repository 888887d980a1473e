#include "resolution/MissionLeaderResult.h"

#include <charconv>

#include "base/MemberData.h"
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
    if (!result) return false;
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

std::string MissionLeaderResult::ApplyEventOutcomes(MissionOutcome& changedOutcome) {
    std::string told;
    for (EventOutcome& consequence : eventOutcomes) {
        MissionDisruption::ApplyIndividualEffect(changedOutcome, consequence.affectedMember,
                                                 consequence.outcome, keys::DisruptionKey::NONE);
        told += "\n" + Localisation::ReplaceMemberOne(
                           Localisation::texts().GetDisruptionText(consequence.outcome),
                           consequence.affectedMember.get());
    }
    return told;
}
