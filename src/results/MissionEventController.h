#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/MemberData.h"
#include "base/StackInventory.h"
#include "base/actions/ActionKey.h"
#include "base/keys/DisruptionChoice.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "resolution/MissionLeaderResult.h"

class ActionObject;
class InkController;
namespace engine::ink {
class Story;
}

// The owner of the narrative runner in a leader or recreational mission's scene: it works out
// the player's chances for the six reactions, hands them and the involved members to the
// script, and when the script ends reads back whether the mission succeeded and what befell
// the members, then gives the result to the handler of the results scene.
class MissionEventController : public engine::Behaviour {
public:
    using Reaction = keys::DisruptionChoice;
    using MemberRef = std::shared_ptr<MemberData>;

    static constexpr int FIX_rolledSuccesses = 2;
    static constexpr int kConsequenceSlots = 9;
    // A handicap the difficulty records cannot divide by is replaced by the records' default.
    static constexpr int kFallbackHandicap = 100;
    // The delayed call that builds the story one frame after the scene starts.
    static constexpr std::string_view INVOKE_PrepareStory = "PrepareStory";

    struct DecisionValues {
        Reaction action = Reaction::NONE;
        float chance = 0;
        std::array<bool, FIX_rolledSuccesses> success{};
    };

    std::shared_ptr<engine::ink::Story> story;
    engine::Ref<InkController> inkController;
    // The scene's own mission, played only when no handler hands one over.
    engine::Ref<ActionObject> missionWithEvent;
    keys::ActionKey missionActionKey = keys::ActionKey::NONE;
    std::vector<MemberRef> involvedMember;
    StackInventory missionInventory{4};
    std::vector<DecisionValues> transferredNumbers;

    // The reactions in the order their numbers are prepared and handed to the script.
    static const std::array<Reaction, 6>& Reactions();

    void CalculateNumbers();
    float CalculateChance(const MemberData& member, Reaction reaction) const;
    // (1 - (2/3)^skill) * 10000 / handicap, with a handicap of 0 or less replaced and logged.
    static float SkillPercentage(int skill, int handicap);
    // A chance as the script reads it: the nearest whole number, halves to even; a value
    // that is no number becomes 0 with a warning.
    static int ChanceAsInt(float chance);

    void PrepareStory();
    void BeginStory();
    void LeaveStory();
    // Reads the script's verdict and consequences into a result; the run is not touched.
    MissionLeaderResult ReadResult(engine::ink::Story& finished) const;
    void SetStoryVariables(engine::ink::Story& target) const;
    void AddEventOutcomeAsDelinquency(const std::string& reasonForArrest, int heatMultiplicator);

    const engine::MethodTable* GetMethods() const override;

protected:
    void Start() override;

private:
    void TakeMission();
    std::string ActionName() const;
    int HandicapOfMission() const;
    float ItemBonus(Reaction reaction) const;

    bool left_ = false;
};
