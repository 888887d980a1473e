#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/keys/DisruptionResult.h"

class MemberData;
struct MissionOutcome;

// What a leader or recreational mission's scene decided: whether the mission succeeded and
// what befell the members on it, applied later with the disruption effect rules.
struct MissionLeaderResult {
    struct EventOutcome {
        std::shared_ptr<MemberData> affectedMember;
        keys::DisruptionResult outcome = keys::DisruptionResult::NOPROBLEM;
    };

    bool successful = true;
    std::vector<EventOutcome> eventOutcomes;

    // Reads a consequence written as a result's name, "_" and the number (from 1) of the member
    // it befalls; anything it cannot read is answered false and recorded nowhere.
    bool AddEventOutcome(const std::string& eventDescription,
                         const std::vector<std::shared_ptr<MemberData>>& potenciallyAffected);
    // Applies every recorded consequence in order and answers the lines that tell them.
    std::string ApplyEventOutcomes(MissionOutcome& changedOutcome);
};
