#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"

#define DISRUPTION_KEY_VALUES(X)                                                              \
    X(NONE, 0) X(WITNESS, 1) X(SUSPICIOUS, 2) X(SA, 3) X(POLICE, 4) X(ATTACKED, 5) X(SHOT, 6) \
    X(PANIC, 7) X(DISPUTE, 8) X(GESTAPO, 9)

// Keeper of the disruption table: one row per disruption with the weights of what a failed
// reaction leads to.
class MissionDisruptionData : public engine::Behaviour {
public:
    ENGINE_NESTED_ENUM(DisruptionKey, int, DISRUPTION_KEY_VALUES)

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

protected:
    void Awake() override;
    void OnDestroy() override;
};
