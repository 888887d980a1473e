#include "engine/core/World.h"

#include <algorithm>
#include <exception>
#include <variant>

#include "engine/core/Application.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Coroutines.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/SceneLoads.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct PendingDestroy {
    double due;
    std::variant<Ref<GameObject>, Ref<Component>> target;
};

struct State {
    std::unique_ptr<SceneData> holder;
    std::vector<std::unique_ptr<SceneData>> scenes;
    SceneData* active = nullptr;
    SceneData* building = nullptr;
    int nextSceneHandle = 1;

    std::vector<Behaviour*> updates;
    std::vector<Behaviour*> fixedUpdates;
    std::vector<Behaviour*> lateUpdates;
    bool listsDirty = false;
    std::vector<Ref<Behaviour>> pendingStarts;
    std::vector<PendingDestroy> pendingDestroys;

    int constructionDepth = 0;
    std::vector<Ref<GameObject>> constructed;
    bool inFixedStep = false;
    bool firstFrame = true;
    double lastRealNow = 0;
};

State& S() {
    static State s;
    return s;
}

// Lifecycle calls are the game's code: a throw there is logged and the frame goes on.
template <class F>
void Guarded(Behaviour& b, const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(b.TypeName() + "." + what + " failed: " + e.what());
    } catch (...) {
        Log::Error(b.TypeName() + "." + what + " failed");
    }
}

void Compact(std::vector<Behaviour*>& list, int Behaviour::*slot) {
    size_t out = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        list[out] = list[i];
        list[out]->*slot = static_cast<int>(out);
        ++out;
    }
    list.resize(out);
}

void ClearSlot(std::vector<Behaviour*>& list, int& slot) {
    if (slot >= 0 && slot < static_cast<int>(list.size())) list[slot] = nullptr;
    slot = -1;
    S().listsDirty = true;
}

void ForEachInTree(GameObject& o, const std::function<void(GameObject&)>& fn) {
    fn(o);
    // Children may be added by callbacks; index loop keeps that safe.
    for (size_t i = 0; i < o.Children().size(); ++i) ForEachInTree(*o.Children()[i], fn);
}

}  // namespace

World::ConstructionScope::ConstructionScope() { ++S().constructionDepth; }

World::ConstructionScope::~ConstructionScope() {
    State& s = S();
    if (--s.constructionDepth > 0) return;
    std::vector<Ref<GameObject>> built;
    built.swap(s.constructed);
    for (auto& ref : built) {
        GameObject* o = ref.Get();
        if (!o) continue;
        for (size_t i = 0; i < o->Components().size(); ++i)
            if (auto* b = dynamic_cast<Behaviour*>(o->Components()[i].get())) SyncBehaviour(*b);
    }
}

SceneData& World::Holder() {
    State& s = S();
    if (!s.holder) {
        s.holder = std::make_unique<SceneData>();
        s.holder->handle = -1;
        s.holder->name = "DontDestroyOnLoad";
        s.holder->loaded = true;
    }
    return *s.holder;
}

std::vector<std::unique_ptr<SceneData>>& World::Scenes() { return S().scenes; }

SceneData* World::FindScene(int handle) {
    if (handle == -1) return &Holder();
    for (auto& sc : S().scenes)
        if (sc->handle == handle) return sc.get();
    return nullptr;
}

SceneData* World::ActiveScene() {
    State& s = S();
    if (!s.active) {
        // There is always an active scene to put new objects in, as on a fresh start.
        SceneData& first = CreateSceneData("Untitled");
        s.active = &first;
    }
    return s.active;
}

void World::SetActiveSceneData(SceneData* scene) { S().active = scene; }
SceneData* World::BuildingScene() { return S().building; }
void World::SetBuildingScene(SceneData* scene) { S().building = scene; }

SceneData& World::CreateSceneData(std::string name) {
    State& s = S();
    auto scene = std::make_unique<SceneData>();
    scene->handle = s.nextSceneHandle++;
    scene->name = std::move(name);
    scene->loaded = true;
    s.scenes.push_back(std::move(scene));
    return *s.scenes.back();
}

void World::DestroySceneObjects(SceneData& scene) {
    // Roots are destroyed last-first so each removal leaves earlier indices intact.
    while (!scene.roots.empty()) DestroyNow(*scene.roots.back());
}

void World::OnObjectCreated(GameObject& object) {
    if (S().constructionDepth > 0) S().constructed.emplace_back(&object);
}

void World::OnBehaviourAdded(Behaviour& b) {
    State& s = S();
    b.updateSlot_ = static_cast<int>(s.updates.size());
    s.updates.push_back(&b);
    b.fixedSlot_ = static_cast<int>(s.fixedUpdates.size());
    s.fixedUpdates.push_back(&b);
    b.lateSlot_ = static_cast<int>(s.lateUpdates.size());
    s.lateUpdates.push_back(&b);
    if (s.constructionDepth > 0) {
        GameObject* o = &b.gameObject();
        if (std::none_of(s.constructed.begin(), s.constructed.end(),
                         [&](const Ref<GameObject>& r) { return r.Get() == o; }))
            s.constructed.emplace_back(o);
        return;
    }
    SyncBehaviour(b);
}

void World::SyncBehaviour(Behaviour& b) {
    if (b.destroyRequested_ && !b.enableCalled_) return;
    GameObject& o = b.gameObject();
    if (!o.ActiveInHierarchy()) {
        if (b.enableCalled_) {
            b.enableCalled_ = false;
            Guarded(b, "OnDisable", [&] { b.OnDisable(); });
        }
        return;
    }
    if (!b.awoken_) {
        b.awoken_ = true;
        Guarded(b, "Awake", [&] { b.Awake(); });
    }
    bool shouldRun = o.ActiveInHierarchy() && b.enabled_ && !b.gameObject().IsBeingDestroyed();
    if (shouldRun && !b.enableCalled_) {
        b.enableCalled_ = true;
        Guarded(b, "OnEnable", [&] { b.OnEnable(); });
        if (!b.started_ && !b.startQueued_) {
            b.startQueued_ = true;
            S().pendingStarts.emplace_back(&b);
        }
    } else if (!shouldRun && b.enableCalled_) {
        b.enableCalled_ = false;
        Guarded(b, "OnDisable", [&] { b.OnDisable(); });
    }
}

void World::SyncActivation(GameObject& object) {
    bool parentActive = object.parent_ ? object.parent_->activeInHierarchy_ : true;
    bool active = parentActive && object.activeSelf_;
    bool was = object.activeInHierarchy_;
    object.activeInHierarchy_ = active;
    if (was && !active) {
        for (auto& c : object.components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) CoroutineScheduler::StopAll(*b);
    }
    if (S().constructionDepth == 0 && was != active) {
        for (size_t i = 0; i < object.components_.size(); ++i)
            if (auto* b = dynamic_cast<Behaviour*>(object.components_[i].get())) SyncBehaviour(*b);
    }
    for (size_t i = 0; i < object.children_.size(); ++i) SyncActivation(*object.children_[i]);
}

void World::DropUpdate(Behaviour& b) { ClearSlot(S().updates, b.updateSlot_); }
void World::DropFixedUpdate(Behaviour& b) { ClearSlot(S().fixedUpdates, b.fixedSlot_); }
void World::DropLateUpdate(Behaviour& b) { ClearSlot(S().lateUpdates, b.lateSlot_); }

void World::RequestDestroy(GameObject& object, float delay) {
    S().pendingDestroys.push_back(
        {Time::timeAsDouble() + std::max(0.f, delay), Ref<GameObject>(&object)});
}

void World::RequestDestroy(Component& component, float delay) {
    S().pendingDestroys.push_back(
        {Time::timeAsDouble() + std::max(0.f, delay), Ref<Component>(&component)});
}

struct WorldInternals {
    static void TeardownBehaviour(Behaviour& b, bool disable) {
        CoroutineScheduler::StopAll(b);
        if (disable && b.enableCalled_) {
            b.enableCalled_ = false;
            Guarded(b, "OnDisable", [&] { b.OnDisable(); });
        }
    }

    static void Unregister(Behaviour& b) {
        State& s = S();
        ClearSlot(s.updates, b.updateSlot_);
        ClearSlot(s.fixedUpdates, b.fixedSlot_);
        ClearSlot(s.lateUpdates, b.lateSlot_);
    }

    static void RunPendingStarts();
    template <class F>
    static void RunList(std::vector<Behaviour*>& list, F&& call);
    static void RunDueDestroys();
};

void World::DestroyNow(GameObject& object) {
    if (object.destroyRequested_ && object.activeInHierarchy_ == false && object.scene_ == nullptr)
        return;
    std::vector<GameObject*> tree;
    ForEachInTree(object, [&](GameObject& o) { tree.push_back(&o); });
    for (GameObject* o : tree) o->destroyRequested_ = true;
    // Everything is disabled first, then destroyed, so OnDestroy never sees a live sibling
    // that is about to go.
    for (GameObject* o : tree)
        for (auto& c : o->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get()))
                WorldInternals::TeardownBehaviour(*b, true);
    for (GameObject* o : tree)
        for (auto& c : o->components_) {
            c->destroyRequested_ = true;
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->awoken_)
                Guarded(*b, "OnDestroy", [&] { b->OnDestroy(); });
        }
    for (GameObject* o : tree) {
        o->ExpireRefs();
        o->transform_->ExpireRefs();
        for (auto& c : o->components_) {
            c->ExpireRefs();
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) WorldInternals::Unregister(*b);
        }
    }
    std::unique_ptr<GameObject> owned;
    auto take = [&](std::vector<std::unique_ptr<GameObject>>& list) {
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->get() == &object) {
                owned = std::move(*it);
                list.erase(it);
                return;
            }
    };
    if (object.parent_) {
        take(object.parent_->children_);
    } else if (object.scene_) {
        take(object.scene_->roots);
    }
    object.scene_ = nullptr;
    object.activeInHierarchy_ = false;
}

void World::DestroyNow(Component& component) {
    GameObject& o = component.gameObject();
    if (&component == &o.transform()) {
        Log::Error("Can't destroy Transform component of '" + o.Name() +
                   "'. If you want to destroy the game object, destroy the object instead.");
        return;
    }
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        WorldInternals::TeardownBehaviour(*b, true);
        component.destroyRequested_ = true;
        if (b->awoken_) Guarded(*b, "OnDestroy", [&] { b->OnDestroy(); });
        WorldInternals::Unregister(*b);
    }
    component.destroyRequested_ = true;
    component.ExpireRefs();
    auto& list = o.components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &component) {
            std::unique_ptr<Component> owned = std::move(*it);
            list.erase(it);
            return;
        }
}

void World::ForEachBehaviour(const std::function<void(Behaviour&)>& fn) {
    std::vector<Ref<Behaviour>> all;
    auto collect = [&](SceneData& scene) {
        for (size_t i = 0; i < scene.roots.size(); ++i)
            ForEachInTree(*scene.roots[i], [&](GameObject& o) {
                for (auto& c : o.components_)
                    if (auto* b = dynamic_cast<Behaviour*>(c.get())) all.emplace_back(b);
            });
    };
    for (auto& sc : S().scenes) collect(*sc);
    collect(Holder());
    for (auto& ref : all)
        if (Behaviour* b = ref.Get()) fn(*b);
}

bool World::InFixedStep() { return S().inFixedStep; }

void WorldInternals::RunPendingStarts() {
    State& s = S();
    // Starts can create objects whose Start must also run before their first Update.
    for (int round = 0; round < 64 && !s.pendingStarts.empty(); ++round) {
        std::vector<Ref<Behaviour>> batch;
        batch.swap(s.pendingStarts);
        for (auto& ref : batch) {
            Behaviour* b = ref.Get();
            if (!b) continue;
            b->startQueued_ = false;
            if (b->started_) continue;
            if (!b->IsActiveAndEnabled()) continue;  // queued again on its next OnEnable
            b->started_ = true;
            Guarded(*b, "Start", [&] { b->Start(); });
        }
    }
}

template <class F>
void WorldInternals::RunList(std::vector<Behaviour*>& list, F&& call) {
    size_t count = list.size();
    for (size_t i = 0; i < count && i < list.size(); ++i) {
        Behaviour* b = list[i];
        if (!b || !b->started_ || !b->IsActiveAndEnabled()) continue;
        call(*b);
    }
}

void WorldInternals::RunDueDestroys() {
    State& s = S();
    if (s.pendingDestroys.empty()) return;
    double now = Time::timeAsDouble();
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& p : s.pendingDestroys) (p.due <= now ? due : later).push_back(std::move(p));
    s.pendingDestroys = std::move(later);
    for (auto& p : due) {
        if (auto* g = std::get_if<Ref<GameObject>>(&p.target)) {
            if (GameObject* o = g->Get()) World::DestroyNow(*o);
        } else if (Component* c = std::get<Ref<Component>>(p.target).Get()) {
            World::DestroyNow(*c);
        }
    }
}

void World::Frame(double realNow) {
    State& s = S();
    double realDelta = s.firstFrame ? 0 : std::max(0.0, realNow - s.lastRealNow);
    s.firstFrame = false;
    s.lastRealNow = realNow;
    ++Time::frameCount_;
    Time::realtime_ = realNow;
    Time::unscaledDeltaTime_ = realDelta;
    Time::unscaledTime_ += realDelta;
    Time::deltaTime_ = realDelta * Time::timeScale_;
    Time::time_ += Time::deltaTime_;

    Platform::Current().PollInput();
    WorldInternals::RunPendingStarts();

    const double step = Time::fixedDeltaTime_;
    while (Time::fixedTime_ + step <= Time::time_ + 1e-9) {
        Time::fixedTime_ += step;
        if (s.fixedUpdates.empty()) continue;
        s.inFixedStep = true;
        WorldInternals::RunList(s.fixedUpdates, [](Behaviour& b) {
            Guarded(b, "FixedUpdate", [&] { b.FixedUpdate(); });
        });
        s.inFixedStep = false;
    }

    WorldInternals::RunList(s.updates,
                            [](Behaviour& b) { Guarded(b, "Update", [&] { b.Update(); }); });
    DelayedCalls::RunDue();
    AsyncOperation::PollTracked();
    CoroutineScheduler::RunFrameStep();
    WorldInternals::RunList(
        s.lateUpdates, [](Behaviour& b) { Guarded(b, "LateUpdate", [&] { b.LateUpdate(); }); });
    Platform::Current().Render();
    CoroutineScheduler::RunEndOfFrame();
    WorldInternals::RunDueDestroys();
    SceneLoads::ApplyDue();

    if (s.listsDirty) {
        Compact(s.updates, &Behaviour::updateSlot_);
        Compact(s.fixedUpdates, &Behaviour::fixedSlot_);
        Compact(s.lateUpdates, &Behaviour::lateSlot_);
        s.listsDirty = false;
    }
}

std::optional<double> World::NextDueGameTime() {
    std::optional<double> due = CoroutineScheduler::NextDueGameTime();
    auto consider = [&](std::optional<double> t) {
        if (t && (!due || *t < *due)) due = t;
    };
    consider(DelayedCalls::NextDue());
    for (auto& p : S().pendingDestroys) consider(p.due);
    return due;
}

std::optional<double> World::NextDueRealtime() { return CoroutineScheduler::NextDueRealtime(); }

bool World::WorkDueNextFrame() {
    return !S().pendingStarts.empty() || SceneLoads::AnyPending() || AsyncOperation::AnyTracked() ||
           CoroutineScheduler::AnyWaitsFrameByFrame();
}

void World::Reset() {
    State& s = S();
    for (auto it = s.scenes.rbegin(); it != s.scenes.rend(); ++it) DestroySceneObjects(**it);
    DestroySceneObjects(Holder());
    CoroutineScheduler::Clear();
    DelayedCalls::Clear();
    SceneLoads::Clear();
    AsyncOperation::ClearTracked();
    s.scenes.clear();
    s.active = nullptr;
    s.building = nullptr;
    s.updates.clear();
    s.fixedUpdates.clear();
    s.lateUpdates.clear();
    s.pendingStarts.clear();
    s.pendingDestroys.clear();
    s.constructed.clear();
    s.constructionDepth = 0;
    s.listsDirty = false;
    s.firstFrame = true;
    s.lastRealNow = 0;
    Time::Reset();
}

}  // namespace engine
