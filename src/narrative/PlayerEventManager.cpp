#include "narrative/PlayerEventManager.h"

#include "engine/core/Log.h"

bool PlayerEventManager::PlayEventSequence() {
    // The day-to-day scenes are not played yet, so every week goes on to its results.
    engine::Log::Info("PlayerEvent\tNo day-to-day event this week; on to the results\n");
    return false;
}
