#include "narrative/HistoricEventController.h"

#include "engine/core/Log.h"
#include "game/DataController.h"
#include "game/VOVER_Scene.h"

void HistoricEventController::LeaveStory() {
    DataController* controller = DataController::instance.Get();
    if (!controller) {
        engine::Log::Warning("Event\tA historic scene ended without a central controller.\n");
        return;
    }
    controller->historicalEventHappening = false;
    if (controller->Chapter() == GameSystemData::Chapter::Chapter4 && controller->week >= controller->finalTurn) {
        VOVER_Scene::Load(VOVER_Scene::Video_Outro);
        return;
    }
    controller->NewWeekPreparation();
}
