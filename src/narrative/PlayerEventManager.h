#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "narrative/PlayerEventController.h"

// Sits beside the central controller and keeps the pool of the player's events still to
// come, the one chosen next and how many were shown this chapter. The save reads and
// replaces these three.
class PlayerEventManager : public engine::Behaviour {
public:
    using PlayerEventKey = PlayerEventController::PlayerEventKey;

    static inline engine::Ref<PlayerEventManager> instance;

    int playerEventPercentage = 30;
    int maxPlayerEventsPerChapter = 1;
    // Empty when the manager wakes: every key, in value order, may still play.
    std::vector<PlayerEventKey> playerEvents;
    PlayerEventKey nextPlayerEvent = PlayerEventKey::NONE;
    int shownPlayerevents = 0;

    void ResetPlayerEventCount() { shownPlayerevents = 0; }
    // At the end of the turn: true when a day-to-day event's scene was loaded, which leads on
    // to the results itself; false sends the week straight to its results.
    static bool PlayEventSequence();
    // Decides whether an event plays now and which; it becomes `nextPlayerEvent`.
    bool RollPlayerEvent();
    // The event told leaves the pool for the rest of the run.
    void AfterScene();

protected:
    void Awake() override;
    void OnDestroy() override {
        if (instance.Get() == this) instance.Reset();
    }
};
