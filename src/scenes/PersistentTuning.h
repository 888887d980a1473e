#pragma once

#include <vector>

#include "base/keys/DistrictKey.h"
#include "narrative/PlayerEventManager.h"
#include "resolution/ArrestController.h"
#include "resolution/HideoutController.h"
#include "resolution/MissionResultSettings.h"

// The values "Persistent" sets on its keepers, as content/tuning/Persistent.yaml lists them.
struct HideoutTuning {
    HideoutController::HideoutSettings hideoutCha1;
    HideoutController::HideoutSettings hideoutCha2;
    HideoutController::HideoutSettings hideoutCha3;
    HideoutController::HideoutSettings hideoutCha4;
    bool removeHideoutsAfterChapter = true;
    bool removeWorkshopAfterChapter = true;

    template <class V>
    void Fields(V& v) {
        v("hideoutCha1", hideoutCha1);
        v("hideoutCha2", hideoutCha2);
        v("hideoutCha3", hideoutCha3);
        v("hideoutCha4", hideoutCha4);
        v("removeHideoutsAfterChapter", removeHideoutsAfterChapter);
        v("removeWorkshopAfterChapter", removeWorkshopAfterChapter);
    }

    void ApplyTo(HideoutController& keeper) const {
        keeper.hideoutCha1 = hideoutCha1;
        keeper.hideoutCha2 = hideoutCha2;
        keeper.hideoutCha3 = hideoutCha3;
        keeper.hideoutCha4 = hideoutCha4;
        keeper.removeHideoutsAfterChapter = removeHideoutsAfterChapter;
        keeper.removeWorkshopAfterChapter = removeWorkshopAfterChapter;
    }
};

struct ArrestTuning {
    keys::DistrictKey standardPrisonCh1 = keys::DistrictKey::MITTE;
    keys::DistrictKey standardPrisonCh2 = keys::DistrictKey::MITTE;
    keys::DistrictKey standardPrisonCh3 = keys::DistrictKey::MITTE;
    keys::DistrictKey standardPrisonCh4 = keys::DistrictKey::MITTE;

    template <class V>
    void Fields(V& v) {
        v("standardPrisonCh1", standardPrisonCh1);
        v("standardPrisonCh2", standardPrisonCh2);
        v("standardPrisonCh3", standardPrisonCh3);
        v("standardPrisonCh4", standardPrisonCh4);
    }

    void ApplyTo(ArrestController& keeper) const {
        keeper.standardPrisonCh1 = standardPrisonCh1;
        keeper.standardPrisonCh2 = standardPrisonCh2;
        keeper.standardPrisonCh3 = standardPrisonCh3;
        keeper.standardPrisonCh4 = standardPrisonCh4;
    }
};

struct PlayerEventTuning {
    int playerEventPercentage = 30;
    int maxPlayerEventsPerChapter = 1;
    // The events the day-to-day script tells; none leaves the manager its whole pool.
    std::vector<PlayerEventManager::PlayerEventKey> playerEvents;

    template <class V>
    void Fields(V& v) {
        v("playerEventPercentage", playerEventPercentage);
        v("maxPlayerEventsPerChapter", maxPlayerEventsPerChapter);
        v("playerEvents", playerEvents);
    }

    void ApplyTo(PlayerEventManager& manager) const {
        manager.playerEventPercentage = playerEventPercentage;
        manager.maxPlayerEventsPerChapter = maxPlayerEventsPerChapter;
        if (!playerEvents.empty()) manager.playerEvents = playerEvents;
    }
};

// The scene's numbers that balancing changes, read from its tuning file.
struct PersistentTuning {
    MissionResultSettings MissionResultCalculator;
    HideoutTuning HideoutController;
    ArrestTuning ArrestController;
    PlayerEventTuning PlayerEventManager;

    template <class V>
    void Fields(V& v) {
        v("MissionResultCalculator", MissionResultCalculator);
        v("HideoutController", HideoutController);
        v("ArrestController", ArrestController);
        v("PlayerEventManager", PlayerEventManager);
    }
};
