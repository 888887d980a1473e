#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "resolution/MissionLeaderResult.h"

class ActionObject;
namespace engine {
class Camera;
class GameObject;
}  // namespace engine

// Plays a leader or recreational mission's scene over the results scene and carries its result
// back to the results flow once the scene has gone.
class MissionEventHandler : public engine::Behaviour {
public:
    // The handler of the open results scene; a newer one replaces an older one.
    static inline engine::Ref<MissionEventHandler> instance;

    engine::Ref<engine::Camera> normalCamera;
    std::vector<engine::Ref<engine::GameObject>> hideMe;
    engine::Ref<ActionObject> currentMission;
    bool loadAttached = false;
    bool unloadAttached = false;
    MissionLeaderResult missionEventResult;

    void StartEvent(ActionObject& mission);
    void EndEvent(MissionLeaderResult result);
};
