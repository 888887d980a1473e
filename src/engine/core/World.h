#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;

struct SceneData {
    int handle = 0;
    std::string name;
    bool loaded = false;
    std::vector<std::unique_ptr<GameObject>> roots;
};

// The engine's state and its frame. Backends drive Frame(); everything else goes through the
// public classes (GameObject, SceneManager, Behaviour, ...).
class World {
public:
    // One frame at the given real time in seconds since start-up.
    static void Frame(double realNow);
    // Destroys every object and scene and clears timers and queues; the clock starts again.
    // Registered scene builders and templates stay. Tests call it between cases.
    static void Reset();

    // The earliest game time at which a timed wait, a delayed call or a delayed destroy is due.
    static std::optional<double> NextDueGameTime();
    // The earliest real time at which a real-time wait is due.
    static std::optional<double> NextDueRealtime();
    // Something is due at the next frame whatever the time: a Start, a scene load, an
    // operation being polled or a routine waiting frame by frame. Without it, and without
    // input, a frame can change only when a timed wait falls due or a behaviour's Update
    // moves something.
    static bool WorkDueNextFrame();

    // While one is alive, Awake and OnEnable of new objects wait; they run, in creation order,
    // when the outermost scope closes. Scene and template builders run inside one.
    class ConstructionScope {
    public:
        ConstructionScope();
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;
    };

    // Internal interface of the core; not for game code.
    static SceneData& Holder();
    static std::vector<std::unique_ptr<SceneData>>& Scenes();
    static SceneData* FindScene(int handle);
    static SceneData* ActiveScene();
    static void SetActiveSceneData(SceneData* scene);
    static SceneData* BuildingScene();
    static void SetBuildingScene(SceneData* scene);
    static SceneData& CreateSceneData(std::string name);
    static void DestroySceneObjects(SceneData& scene);

    static void OnObjectCreated(GameObject& object);
    static void OnBehaviourAdded(Behaviour& behaviour);
    static void SyncActivation(GameObject& object);
    static void SyncBehaviour(Behaviour& behaviour);
    static void DropUpdate(Behaviour& behaviour);
    static void DropFixedUpdate(Behaviour& behaviour);
    static void DropLateUpdate(Behaviour& behaviour);

    static void RequestDestroy(GameObject& object, float delay);
    static void RequestDestroy(Component& component, float delay);
    static void DestroyNow(GameObject& object);
    static void DestroyNow(Component& component);

    static void ForEachBehaviour(const std::function<void(Behaviour&)>& fn);
    static bool InFixedStep();
};

}  // namespace engine
