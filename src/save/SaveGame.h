#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "narrative/MemberEventController.h"
#include "narrative/PlayerEventController.h"
#include "save/DataController_serialisation.h"

#define SAVE_POINT_VALUES(X) X(AfterWeekOpeningEvents, 0) X(Done, 1) X(EndOfChapter, 2)

// The root record of a save file: the controller's record, the event pools, the tutorial
// countdowns and where play resumes. Members missing from a file keep these defaults, so a
// file without `version` reads as version 0.
class SaveGame {
public:
    ENGINE_NESTED_ENUM(SavePoint, int, SAVE_POINT_VALUES)

    static constexpr int NEWEST_SAVE_VERSION = 1;
    static constexpr int SaveGameVersion = 1;
    // The tutorials live above the save; their owner hands over and takes back the countdowns.
    static inline std::function<std::vector<int>()> readTutorialStates;
    static inline std::function<void(const std::vector<int>&)> writeTutorialStates;

    int version = 0;
    SavePoint savePoint = SavePoint::AfterWeekOpeningEvents;
    DataController_serialisation dataControllerSerialisation;
    std::vector<int> tutorialManagerState;
    std::vector<MemberEventController::MemberEventKey> potencialMemberEvents;
    std::string meetingOutcomes;
    std::vector<PlayerEventController::PlayerEventKey> potencialPlayerEvents;
    PlayerEventController::PlayerEventKey nextPlayerEvent =
        PlayerEventController::PlayerEventKey::NONE;

    // Gathers the running game; the caller sets `savePoint` first.
    void Serialise();
    // Applies a read record to the running game.
    void Deserialise();
    void Compability();

    template <class V>
    void Fields(V& v) {
        v("version", version);
        v("savePoint", savePoint);
        v("dataControllerSerialisation", dataControllerSerialisation);
        v("tutorialManagerState", tutorialManagerState);
        v("potencialMemberEvents", potencialMemberEvents);
        v("meetingOutcomes", meetingOutcomes);
        v("potencialPlayerEvents", potencialPlayerEvents);
        v("nextPlayerEvent", nextPlayerEvent);
    }

private:
    void Serialise_MemberEvents();
    void Serialise_PrepareMissionEvents();
    void Deserialise_MemberEvents();
    void Deserialise_MissionEvents();
};
