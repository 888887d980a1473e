#include "game/DataControllerLoadedTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/DataController.h"
#include "members/ProgressTracker.h"

void DataControllerLoadedTest::Update() {
    DataController* controller = DataController::instance.Get();
    if (!controller || !controller->fullyLoaded) return;
    engine::Log::Info("Data\tLoadFinished\n");
    DataController::LoadFinished.Raise();
    ProgressTracker::Initialise();
    engine::Destroy(this);
}
