#pragma once

#include <array>
#include <vector>

#include "base/keys/DisruptionChoice.h"
#include "base/keys/DisruptionKey.h"
#include "base/keys/DisruptionResult.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"

// Keeper of the disruption table: one row per disruption with the weights of what a failed
// reaction leads to.
class ActionData;

class MissionDisruptionData : public engine::Behaviour {
public:
    using DisruptionKey = keys::DisruptionKey;
    using Result = keys::DisruptionResult;
    using ChoiceType = keys::DisruptionChoice;
    using ChanceList = std::array<float, 6>;

    // Weights are sums of floats scaled to 100; a roll this close above a running sum still
    // falls within it, so a rounded total does not push the highest roll past every weight.
    static constexpr float kRollTolerance = 0.001f;

    struct DisruptionData {
        DisruptionKey key = DisruptionKey::NONE;
        bool isDefault = false;
        float failChance = 0;
        float hasBeenSeenChance = 0;
        float arrestedChance = 0;
        float injuredChance = 0;
        float killedChance = 0;
        int hasBeenSeenIntensity = 0;
        int injuredIntensity = 0;
    };

    static inline engine::Ref<MissionDisruptionData> instance;

    std::vector<DisruptionData> disruptions;
    std::vector<DisruptionKey> defaults;

    // Reads the table into the live keeper; without one there is nowhere to keep it.
    static void LoadDisruptionData();
    void ReadTable();
    void CheckData();
    static bool Get(DisruptionKey key, DisruptionData& result);
    static void NormalisePercentages(DisruptionData& data);

    // The disruption of a mission for a roll of 1 to 100: its own chances first, else a key of
    // the pool drawn at random.
    DisruptionKey ResultingDisruption(const ActionData& actionData, int roll) const;
    // What a failed reaction leads to, for a roll of 1 to 100.
    static Result ResultingDisruptionResult(DisruptionKey disruptionKey, ChoiceType choiceType,
                                            int roll);
    // One weight per result, indexed by the result's value.
    static ChanceList Chances(const DisruptionData& data);
    static std::vector<Result> PossibleOutcomes(DisruptionKey key);

protected:
    void Awake() override;
    void OnDestroy() override;
};
