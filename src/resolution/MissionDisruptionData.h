#pragma once

#include <vector>

#include "base/keys/DisruptionKey.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"

// Keeper of the disruption table: one row per disruption with the weights of what a failed
// reaction leads to.
class MissionDisruptionData : public engine::Behaviour {
public:
    using DisruptionKey = keys::DisruptionKey;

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
