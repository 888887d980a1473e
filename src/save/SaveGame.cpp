#include "save/SaveGame.h"

#include "base/RunState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "narrative/MemberEventController.h"
#include "narrative/PlayerEventManager.h"
#include "save/SavedRun.h"

namespace {

template <class T>
T* OnController() {
    RunState* controller = RunState::Current();
    return controller ? controller->RunObject().GetComponent<T>() : nullptr;
}

}  // namespace

void SaveGame::Serialise() {
    version = SaveGameVersion;
    if (SavedRun* run = SavedRun::Current()) dataControllerSerialisation = run->Serialise();
    Serialise_MemberEvents();
    Serialise_PrepareMissionEvents();
    tutorialManagerState = readTutorialStates ? readTutorialStates() : std::vector<int>();
}

void SaveGame::Serialise_MemberEvents() {
    MemberEventController* events = OnController<MemberEventController>();
    if (!events) {
        engine::Log::Warning("Couldn't find MemberEventController.");
        return;
    }
    potencialMemberEvents = events->potencialMemberEvents;
    meetingOutcomes = events->meetingOutcomes;
}

void SaveGame::Serialise_PrepareMissionEvents() {
    PlayerEventManager* events = OnController<PlayerEventManager>();
    if (!events) {
        engine::Log::Warning("Couldn't find MissionEventManager.");
        return;
    }
    potencialPlayerEvents = events->playerEvents;
    nextPlayerEvent = events->nextPlayerEvent;
}

void SaveGame::Deserialise() {
    if (version <= 0) Compability();
    if (SavedRun* run = SavedRun::Current()) run->Deserialise(dataControllerSerialisation);
    Deserialise_MemberEvents();
    Deserialise_MissionEvents();
    if (writeTutorialStates) writeTutorialStates(tutorialManagerState);
}

void SaveGame::Deserialise_MemberEvents() {
    MemberEventController* events = OnController<MemberEventController>();
    if (!events) {
        engine::Log::Warning("Couldn't find MemberEventController.");
        return;
    }
    events->potencialMemberEvents = potencialMemberEvents;
    events->meetingOutcomes = meetingOutcomes;
}

void SaveGame::Deserialise_MissionEvents() {
    PlayerEventManager* events = OnController<PlayerEventManager>();
    if (!events) {
        engine::Log::Warning("Couldn't find MissionEventManager.");
        return;
    }
    events->playerEvents = potencialPlayerEvents;
    events->nextPlayerEvent = nextPlayerEvent;
}

void SaveGame::Compability() {
    engine::Log::Info("Save\tCalled Compability: Save Version[" + std::to_string(version) +
                      "] < Game Version[" + std::to_string(SaveGameVersion) + "]");
    if (version <= 0) dataControllerSerialisation.chapterVisibleActions.clear();
}
