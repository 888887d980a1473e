#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/keys/DisruptionKey.h"
#include "base/keys/DisruptionResult.h"
#include "engine/core/Behaviour.h"
#include "resolution/MissionDisruptionChoice.h"
#include "resolution/MissionOutcome.h"

class MemberData;

// The rules of a disruption on the results scene: queueing the disrupted outcomes, drawing
// the disruption and its victim, playing a reaction and applying what it led to. The screen
// that shows it calls these and reads the record of the last disruption.
class MissionDisruption : public engine::Behaviour {
public:
    using Result = keys::DisruptionResult;
    using DisruptionKey = keys::DisruptionKey;
    using OutcomeRef = std::shared_ptr<MissionOutcome>;
    using MemberRef = std::shared_ptr<MemberData>;

    struct DisruptionResult {
        DisruptionKey disruption = DisruptionKey::NONE;
        MissionDisruptionChoice::Type reaction = MissionDisruptionChoice::Type::NONE;
        Result outcome = Result::NOPROBLEM;
        MemberRef affectedMember;
        std::string text;
    };

    // A one-member mission redraws a dispute this many times before it takes another key, so
    // data that only yields disputes cannot hold the results scene forever.
    static constexpr int kDisputeRedraws = 10;

    MissionDisruptionChoice enforce;
    MissionDisruptionChoice hide;
    MissionDisruptionChoice flee;
    std::array<MissionDisruptionChoice*, 3> allChoices{&enforce, &hide, &flee};
    std::vector<OutcomeRef> missionOutcomes;
    OutcomeRef changedOutcome;
    DisruptionKey currentKey = DisruptionKey::NONE;
    DisruptionResult lastDisruptionResult;
    std::string decisionText;

    MissionDisruption();
    MissionDisruption(const MissionDisruption&) = delete;
    MissionDisruption& operator=(const MissionDisruption&) = delete;

    bool AddToInterrupted(const OutcomeRef& outcome);
    // Opens the first queued disruption: draws it and its victim and readies the reactions.
    bool ActivateDisruption();
    void ChooseEnforce() { Solution(enforce); }
    void ChooseHide() { Solution(hide); }
    void ChooseFlee() { Solution(flee); }
    void StandAloneDecision();
    void Solution(MissionDisruptionChoice& choice);
    bool HandledSucessfull(MissionDisruptionChoice& choice);
    void Termination(MissionDisruptionChoice& choice);
    void RemoveUsedItem(MissionDisruptionChoice& choice);
    // Applies a result to one person and answers the line that tells it; a missing victim
    // turns what would hurt a person into a failure of the mission.
    static std::string ApplyIndividualEffect(MissionOutcome& missionOutcome,
                                             const MemberRef& victim, Result& whathappened,
                                             DisruptionKey key);

private:
    DisruptionKey DrawDisruption(const ActionObject& mission) const;
};
