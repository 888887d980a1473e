#include "narrative/HistoricEventController.h"

#include "base/RunState.h"
#include "engine/core/Log.h"

void HistoricEventController::LeaveStory() {
    RunState* controller = RunState::Current();
    if (!controller) {
        engine::Log::Warning("Event\tA historic scene ended without a central controller.\n");
        return;
    }
    controller->historicalEventHappening = false;
    HistoricSceneEnded.Raise();
}
