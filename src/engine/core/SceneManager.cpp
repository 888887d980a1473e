#include "engine/core/SceneManager.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoads.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

Event<Scene, LoadSceneMode> SceneManager::sceneLoaded;
Event<Scene> SceneManager::sceneUnloaded;
Event<Scene, Scene> SceneManager::activeSceneChanged;

namespace {

std::map<std::string, SceneManager::Builder, std::less<>>& Builders() {
    static std::map<std::string, SceneManager::Builder, std::less<>> builders;
    return builders;
}

struct PendingLoad {
    std::shared_ptr<AsyncOperation> operation;
    bool unload = false;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    int handle = 0;
    bool async = false;
    int requestedFrame = 0;
};

std::vector<PendingLoad>& Pending() {
    static std::vector<PendingLoad> pending;
    return pending;
}

Scene Handle(SceneData* data) { return data ? Scene(data->handle) : Scene(); }

// Names outlive their scenes: unload listeners and old handles still ask for them.
std::map<int, std::string>& RetiredNames() {
    static std::map<int, std::string> names;
    return names;
}

void Unload(SceneData& data) {
    Scene scene(data.handle);
    RetiredNames()[data.handle] = data.name;
    World::DestroySceneObjects(data);
    data.loaded = false;
    auto& scenes = World::Scenes();
    bool wasActive = World::ActiveScene() == &data;
    std::unique_ptr<SceneData> keep;
    for (auto it = scenes.begin(); it != scenes.end(); ++it)
        if (it->get() == &data) {
            keep = std::move(*it);
            scenes.erase(it);
            break;
        }
    if (wasActive) World::SetActiveSceneData(scenes.empty() ? nullptr : scenes.front().get());
    SceneManager::sceneUnloaded.Raise(scene);
    if (wasActive && !scenes.empty())
        SceneManager::activeSceneChanged.Raise(scene, Handle(scenes.front().get()));
}

void Build(const std::string& name, LoadSceneMode mode) {
    auto it = Builders().find(name);
    Scene previousActive = Handle(World::ActiveScene());
    if (mode == LoadSceneMode::Single) {
        auto& scenes = World::Scenes();
        while (!scenes.empty()) {
            SceneData& last = *scenes.back();
            Scene gone(last.handle);
            RetiredNames()[last.handle] = last.name;
            World::DestroySceneObjects(last);
            last.loaded = false;
            scenes.pop_back();
            SceneManager::sceneUnloaded.Raise(gone);
        }
        World::SetActiveSceneData(nullptr);
    }
    SceneData& data = World::CreateSceneData(name);
    Scene scene(data.handle);
    if (mode == LoadSceneMode::Single) World::SetActiveSceneData(&data);
    {
        World::ConstructionScope scope;
        SceneData* outer = World::BuildingScene();
        World::SetBuildingScene(&data);
        try {
            it->second(scene);
        } catch (const std::exception& e) {
            Log::Error("Scene '" + name + "' failed to build: " + e.what());
        }
        World::SetBuildingScene(outer);
    }
    SceneManager::sceneLoaded.Raise(scene, mode);
    if (mode == LoadSceneMode::Single)
        SceneManager::activeSceneChanged.Raise(previousActive, scene);
}

}  // namespace

void SceneManager::Register(std::string name, Builder builder) {
    Builders()[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
    return Builders().find(name) != Builders().end();
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    SceneLoads::QueueLoad(std::string(name), mode, false);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                             LoadSceneMode mode) {
    return SceneLoads::QueueLoad(std::string(name), mode, true);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    return UnloadSceneAsync(GetSceneByName(name));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    return SceneLoads::QueueUnload(scene.Handle());
}

Scene SceneManager::GetActiveScene() { return Handle(World::ActiveScene()); }

bool SceneManager::SetActiveScene(Scene scene) {
    SceneData* data = World::FindScene(scene.Handle());
    if (!data || !data->loaded || data == &World::Holder()) {
        Log::Error("SceneManager.SetActiveScene failed; scene is not loaded.");
        return false;
    }
    SceneData* old = World::ActiveScene();
    if (old == data) return true;
    World::SetActiveSceneData(data);
    activeSceneChanged.Raise(Handle(old), scene);
    return true;
}

int SceneManager::SceneCount() { return static_cast<int>(World::Scenes().size()); }

Scene SceneManager::GetSceneAt(int index) {
    auto& scenes = World::Scenes();
    if (index < 0 || index >= static_cast<int>(scenes.size())) return {};
    return Handle(scenes[index].get());
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    for (auto& s : World::Scenes())
        if (s->name == name) return Handle(s.get());
    return {};
}

Scene SceneManager::CreateScene(std::string name) {
    return Handle(&World::CreateSceneData(std::move(name)));
}

std::shared_ptr<AsyncOperation> SceneLoads::QueueLoad(std::string name, LoadSceneMode mode,
                                                      bool async) {
    auto op = std::make_shared<AsyncOperation>();
    if (!SceneManager::IsRegistered(name)) {
        Log::Error("Scene '" + name +
                   "' couldn't be loaded because it has not been added to the build settings");
        op->Complete();
        return op;
    }
    Pending().push_back({op, false, std::move(name), mode, 0, async, Time::frameCount()});
    return op;
}

std::shared_ptr<AsyncOperation> SceneLoads::QueueUnload(int handle) {
    auto op = std::make_shared<AsyncOperation>();
    SceneData* data = World::FindScene(handle);
    if (!data || !data->loaded || data == &World::Holder()) {
        Log::Error("Scene to unload is invalid");
        op->Complete();
        return op;
    }
    Pending().push_back(
        {op, true, data->name, LoadSceneMode::Additive, handle, true, Time::frameCount()});
    return op;
}

bool SceneLoads::AnyPending() { return !Pending().empty(); }

void SceneLoads::ApplyDue() {
    auto& pending = Pending();
    // Loads run in request order; one held back by its activation flag holds back the rest.
    while (!pending.empty()) {
        PendingLoad& p = pending.front();
        if (p.unload) {
            PendingLoad done = std::move(p);
            pending.erase(pending.begin());
            if (SceneData* data = World::FindScene(done.handle)) {
                if (World::Scenes().size() <= 1) {
                    Log::Error("Unloading the last loaded scene " + done.name +
                               " is not supported");
                } else {
                    Unload(*data);
                }
            }
            done.operation->Complete();
            continue;
        }
        if (p.async && p.operation->Progress() < 0.9f) {
            // An asynchronous load takes at least a frame before it can activate.
            p.operation->SetProgress(0.9f);
            if (p.requestedFrame >= Time::frameCount()) break;
        }
        if (!p.operation->AllowSceneActivation()) break;
        PendingLoad done = std::move(p);
        pending.erase(pending.begin());
        Build(done.name, done.mode);
        done.operation->Complete();
    }
}

void SceneLoads::Clear() { Pending().clear(); }

bool Scene::IsValid() const { return World::FindScene(handle_) != nullptr; }

bool Scene::IsLoaded() const {
    SceneData* d = World::FindScene(handle_);
    return d && d->loaded;
}

const std::string& Scene::Name() const {
    static const std::string empty;
    if (SceneData* d = World::FindScene(handle_)) return d->name;
    auto it = RetiredNames().find(handle_);
    return it != RetiredNames().end() ? it->second : empty;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    if (SceneData* d = World::FindScene(handle_))
        for (auto& r : d->roots) roots.push_back(r.get());
    return roots;
}

int Scene::RootCount() const {
    SceneData* d = World::FindScene(handle_);
    return d ? static_cast<int>(d->roots.size()) : 0;
}

}  // namespace engine
