#include "results/MissionEventHandler.h"

#include "base/actions/ActionObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "resolution/MissionController.h"

// Until the event scenes exist, an event ends at once as a success.
void MissionEventHandler::StartEvent(ActionObject& mission) {
    currentMission = engine::Ref<ActionObject>(&mission);
    engine::Log::Warning("Event\tNo event scene yet; the mission counts as successful.\n");
    EndEvent(MissionLeaderResult{});
}

void MissionEventHandler::EndEvent(MissionLeaderResult result) {
    missionEventResult = result;
    currentMission = {};
    if (MissionController* controller = engine::FindObjectOfType<MissionController>())
        controller->SpecialMissionScene_End(missionEventResult);
}
