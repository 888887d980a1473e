#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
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
    void AttachLoad(bool attach);
    void AttachUnLoad(bool attach);

    // The event scene asked for last; empty while none is loaded or loading.
    const std::string& EventScene() const { return eventScene_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SceneLoaded(engine::Scene scene);
    void SceneUnloaded(engine::Scene scene);
    void ShowResultsView(bool visible);
    void FinishUnload();
    void HandBack(const std::string& mission);
    // Looks each frame whether the scene came or went without the manager saying so; ends
    // once nothing is awaited.
    engine::Routine WatchScene();

    std::string eventScene_;
    engine::SubscriptionId loadSubscription_ = 0;
    engine::SubscriptionId unloadSubscription_ = 0;
};
