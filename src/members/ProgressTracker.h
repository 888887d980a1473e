#pragma once

#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/GameSystemData.h"
#include "game/ItemData.h"
#include "game/actions/ActionKey.h"
#include "game/actions/ActionType.h"
#include "game/actions/CategoryKey.h"

// Counts what the group achieved, for the run, the chapter and overall.
class ProgressTracker : public engine::Behaviour {
public:
    struct ProgressData {
        std::map<keys::ActionKey, int> actionFullfilled;
        std::map<keys::CategoryKey, int> categoryFullfilled;
        std::map<keys::ActionType, int> actionTypesFullfilled;
        keys::ActionKey lastLeaderMission = keys::ActionKey::NONE;
        std::map<ItemData::ItemKey, int> itemsGained;
        int playerArrested = 0;
    };

    static inline engine::Ref<ProgressTracker> instance;

    ProgressData playthroughProgress;
    ProgressData chapterProgress;
    ProgressData overallProgress;

    static void Initialise();
    static void NewPlayThrough();
    static void NextChapter(GameSystemData::Chapter chapter);
    static void Track(ItemData::ItemKey itemKey, int amount);

protected:
    void Awake() override;
    void OnDestroy() override;
};
