#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/keys/DisruptionKey.h"
#include "base/keys/DisruptionResult.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "resolution/MissionDisruptionChoice.h"
#include "resolution/MissionOutcome.h"

class MemberData;

// A disruption on the results scene: queueing the disrupted outcomes, drawing the disruption
// and its victim, playing a reaction and applying what it led to, counting the choice down and
// closing after it. The pop-up that tells it listens to its events from the layer above, so the
// rules run without a screen.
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

    // Where the open disruption stands. A reaction is taken only while choosing, so a card, a
    // key and the countdown arriving together answer one disruption once.
    enum class Stage { Hidden, Choosing, Closing };
    // Asks for the disruption tutorials; true when one is queued, and then `afterTutorials`
    // runs once when they have ended. The builder fills it from the layer that owns tutorials.
    using TutorialHook = std::function<bool(std::function<void()> afterTutorials)>;

    // A countdown's length when it starts, -1 when a reaction stops it early.
    static inline engine::StaticEvent<float> DecisionCountDown;

    // What the pop-up shows follows these, each raised before the rules go on: a disruption was
    // drawn and the reactions' items readied; a reaction was taken; the successful mission's
    // closing line is due; the disruption has closed.
    engine::Event<> Opened;
    engine::Event<MissionDisruptionChoice&> Reacted;
    engine::Event<> Ending;
    engine::Event<MissionDisruptionChoice&> Closed;

    float appearTime = 0.25f;
    float decisionTime = 5;
    float delayAfterDecision = 3;
    TutorialHook tutorials;

    MissionDisruption();
    MissionDisruption(const MissionDisruption&) = delete;
    MissionDisruption& operator=(const MissionDisruption&) = delete;

    bool AddToInterrupted(const OutcomeRef& outcome);
    // Opens the first queued disruption: draws it and its victim and readies the reactions.
    bool ActivateDisruption();
    void AfterTutorial();
    bool CountdownRunning() const { return countdown_.IsRunning(); }
    Stage CurrentStage() const { return stage_; }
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

protected:
    void OnDisable() override;

private:
    DisruptionKey DrawDisruption(const ActionObject& mission) const;
    void OpenScreen();
    void ShowReaction(MissionDisruptionChoice& choice);
    void StartCountdown(float time);
    void StopCountdown();
    void FinishClosing(MissionDisruptionChoice& choice);
    engine::Routine Countdown(float time);
    engine::Routine Closing(MissionDisruptionChoice& choice, float delay);

    Stage stage_ = Stage::Hidden;
    bool waitingForTutorial_ = false;
    engine::Coroutine countdown_;
    engine::Coroutine closing_;
    MissionDisruptionChoice* closingChoice_ = nullptr;
};
