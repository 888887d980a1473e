/*
 * Runs a mission's event scene on top of the results scene and brings its result back. StartEvent
 * records the mission and requests the load, SceneLoaded hides the results view, EndEvent stores
 * the result and requests the unload, and FinishUnload shows the view again and passes the result
 * to the MissionController. The flags loadAttached and unloadAttached say which report is awaited.
 * WatchScene polls the scene during both waits, so the event can go on even when a report does not
 * come.
 */
#include "results/MissionEventHandler.h"

#include "base/VOVER_Scene.h"
#include "base/actions/ActionObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/render/Camera.h"
#include "resolution/MissionController.h"
#include "results/MissionEventScenes.h"

namespace {

std::string MissionName(const ActionObject* mission) {
    return mission ? engine::Enum<keys::ActionKey>::Name(mission->actionKey) : std::string("none");
}

}  // namespace

void MissionEventHandler::Awake() {
    MissionEventHandler* older = instance.Get();
    engine::ClaimSingleton(instance, this, engine::SingletonPolicy::ReplaceWithNewest);
    // The older handler is destroyed only after this one has claimed the instance, so the instance
    // already points to the newcomer when the old one goes.
    if (older && older != this) engine::Destroy(older);
}

void MissionEventHandler::OnDestroy() {
    // The subscriptions hold callbacks into this object, so they have to end before it is gone.
    AttachLoad(false);
    AttachUnLoad(false);
    engine::ReleaseSingleton(instance, this);
}

void MissionEventHandler::StartEvent(ActionObject& mission) {
    using Type = keys::MissionType;
    // A mission without action data counts as Normal and is turned away below.
    const Type type = mission.actionData ? mission.actionData->missionType : Type::Normal;
    if (type != Type::Leader && type != Type::Recreational) {
        // Nothing would load and nothing would end it, so it must not count as running.
        engine::Log::Warning("Event\t" + MissionName(&mission) +
                             " is no leader or recreational "
                             "mission; it has no event.\n");
        return;
    }
    // This is only reported: the new mission still takes the place of the running one.
    if (ActionObject* running = currentMission.Get())
        engine::Log::Error("Called mission event starter for " + MissionName(&mission) + " while " +
                           MissionName(running) + " is running.");
    currentMission = engine::Ref<ActionObject>(&mission);
    const std::string scene = type == Type::Leader
                                  ? VOVER_Scene::MissionEvent_Leader_CurrentChapter()
                                  : std::string(VOVER_Scene::MissionEvent_Recreational);
    // The name must be known before the load is awaited, since SceneLoaded and WatchScene
    // recognise the event by it.
    eventScene_ = scene;
    if (!VOVER_Scene::Load_Additional(scene)) {
        // Nothing will load, so nothing would ever end the event: the mission goes on unplayed.
        engine::Log::Error("Event\tNo scene " + scene + " for " + MissionName(&mission) +
                           "; the mission counts as successful.\n");
        eventScene_.clear();
        currentMission = {};
        missionEventResult = MissionLeaderResult{};
        // HandBack is called directly because no scene will unload, so FinishUnload would never be
        // reached. The view was not hidden yet and needs no restoring.
        HandBack(MissionName(&mission));
        return;
    }
    AttachLoad(true);
    StartCoroutine(WatchScene());
}

void MissionEventHandler::EndEvent(MissionLeaderResult result) {
    missionEventResult = std::move(result);
    // The wait for the load ends here even if it was never reported; a late report would otherwise
    // hide the results view again.
    AttachLoad(false);
    // A handler that replaced the one that started the event does not know its scene; the
    // loaded event scene is the one to leave, or the results would stay hidden behind it.
    if (eventScene_.empty())
        for (const MissionEventScenes::EventScene& entry : MissionEventScenes::All())
            if (engine::SceneManager::GetSceneByName(entry.scene).IsLoaded())
                eventScene_ = std::string(entry.scene);
    // Subscribed before the unload is requested, so the report cannot come too early to be heard.
    // If no scene was found, nothing is unloaded and WatchScene finishes the event on the next
    // frame.
    AttachUnLoad(true);
    if (!eventScene_.empty()) VOVER_Scene::UnLoad(eventScene_);
    StartCoroutine(WatchScene());
}

void MissionEventHandler::AttachLoad(bool attach) {
    // Repeated calls change nothing, so there is one subscription at most and callers may detach
    // without asking whether they are attached.
    if (attach == loadAttached) return;
    loadAttached = attach;
    if (attach) {
        loadSubscription_ = engine::SceneManager::sceneLoaded.Subscribe(
            this, [this](engine::Scene scene, engine::LoadSceneMode) { SceneLoaded(scene); });
    } else {
        engine::SceneManager::sceneLoaded.Unsubscribe(loadSubscription_);
        loadSubscription_ = 0;
    }
}

void MissionEventHandler::AttachUnLoad(bool attach) {
    if (attach == unloadAttached) return;
    unloadAttached = attach;
    if (attach) {
        unloadSubscription_ = engine::SceneManager::sceneUnloaded.Subscribe(
            this, [this](engine::Scene scene) { SceneUnloaded(scene); });
    } else {
        engine::SceneManager::sceneUnloaded.Unsubscribe(unloadSubscription_);
        unloadSubscription_ = 0;
    }
}

void MissionEventHandler::SceneLoaded(engine::Scene scene) {
    // Other scenes may load meanwhile (a tutorial overlay); only the event's own counts.
    if (scene.Name() != eventScene_) return;
    AttachLoad(false);
    ShowResultsView(false);
}

void MissionEventHandler::SceneUnloaded(engine::Scene scene) {
    if (scene.Name() != eventScene_) return;
    FinishUnload();
}

// Reached from the unload report or from WatchScene, whichever comes first; detaching at once
// keeps the other from finishing the event again. The mission's name is taken before
// currentMission is cleared, and the view is shown before the result is handed back, so the
// results flow continues on a visible screen.
void MissionEventHandler::FinishUnload() {
    AttachUnLoad(false);
    eventScene_.clear();
    const std::string mission = MissionName(currentMission.Get());
    currentMission = {};
    ShowResultsView(true);
    HandBack(mission);
}

void MissionEventHandler::HandBack(const std::string& mission) {
    MissionController* controller = engine::FindObjectOfType<MissionController>();
    engine::Log::Info("Event	" + mission + " hands back " +
                      (missionEventResult.successful ? "a success" : "a failure") + " with " +
                      std::to_string(missionEventResult.eventOutcomes.size()) + " consequences" +
                      (controller ? "" : ", but no results flow takes it up") + ".\n");
    // Without a controller the result is not passed on, but it stays in missionEventResult.
    if (controller) controller->SpecialMissionScene_End(missionEventResult);
}

void MissionEventHandler::ShowResultsView(bool visible) {
    for (const engine::Ref<engine::GameObject>& object : hideMe)
        if (engine::GameObject* hidden = object.Get()) hidden->SetActive(visible);
    if (engine::Camera* camera = normalCamera.Get()) camera->gameObject().SetActive(visible);
}

engine::Routine MissionEventHandler::WatchScene() {
    // The loop ends by itself once neither report is awaited, so the normal path needs no call to
    // stop it.
    while (loadAttached || unloadAttached) {
        co_await engine::NextFrame();
        // An empty name counts as not present, which is how an end without a known scene gets to
        // FinishUnload.
        const bool present =
            !eventScene_.empty() && engine::SceneManager::GetSceneByName(eventScene_).IsLoaded();
        if (loadAttached && present) {
            engine::Log::Warning(
                "Event\t" + eventScene_ +
                " is loaded without the load being reported; the event goes on.\n");
            AttachLoad(false);
            ShowResultsView(false);
        } else if (unloadAttached && !present) {
            engine::Log::Warning(
                "Event\t" + (eventScene_.empty() ? "The event scene" : eventScene_) +
                " is gone without the unload being reported; the results go on.\n");
            FinishUnload();
        }
    }
}
