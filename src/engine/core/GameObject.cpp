#include "engine/core/GameObject.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name)
    : name_(std::move(name)), transform_(std::make_unique<Transform>()) {
    transform_->gameObject_ = this;
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    if (parent) {
        raw->parent_ = parent;
        raw->scene_ = parent->scene_;
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(object));
    } else {
        SceneData* scene = World::BuildingScene() ? World::BuildingScene() : World::ActiveScene();
        raw->scene_ = scene;
        raw->activeInHierarchy_ = true;
        scene->roots.push_back(std::move(object));
    }
    World::OnObjectCreated(*raw);
    return raw;
}

GameObject* GameObject::Create(std::string name, Scene scene) {
    SceneData* data = World::FindScene(scene.Handle());
    if (!data || !data->loaded) {
        Log::Error("GameObject '" + name + "' can't be created in a scene that is not loaded");
        return Create(std::move(name), static_cast<GameObject*>(nullptr));
    }
    SceneData* outer = World::BuildingScene();
    World::SetBuildingScene(data);
    GameObject* created = Create(std::move(name), static_cast<GameObject*>(nullptr));
    World::SetBuildingScene(outer);
    return created;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World::SyncActivation(*this);
}

Scene GameObject::scene() const { return scene_ ? Scene(scene_->handle) : Scene(); }

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    if (auto* b = dynamic_cast<Behaviour*>(raw)) World::OnBehaviourAdded(*b);
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> transform) {
    transform->gameObject_ = this;
    transform->CopyFrom(*transform_);
    // Refs to the old transform keep working only for the object itself; the swap happens
    // while the object is being set up, before anyone holds on to it.
    transform_ = std::move(transform);
}

void GameObject::SendMessage(std::string_view method, const std::any& argument) {
    bool received = false;
    std::vector<Ref<Behaviour>> receivers;
    for (auto& c : components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) receivers.emplace_back(b);
    for (auto& r : receivers)
        if (Behaviour* b = r.Get()) received |= b->CallMethod(method, argument);
    if (!received) Log::Error("SendMessage " + std::string(method) + " has no receiver!");
}

void GameObject::BroadcastMessage(std::string_view method, const std::any& argument) {
    std::vector<Ref<Behaviour>> receivers;
    std::function<void(GameObject&)> collect = [&](GameObject& o) {
        if (&o != this && !o.activeInHierarchy_) return;
        for (auto& c : o.components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) receivers.emplace_back(b);
        for (auto& child : o.children_) collect(*child);
    };
    collect(*this);
    bool received = false;
    for (auto& r : receivers)
        if (Behaviour* b = r.Get()) received |= b->CallMethod(method, argument);
    if (!received) Log::Error("BroadcastMessage " + std::string(method) + " has no receiver!");
}

namespace {

GameObject* FindByName(GameObject& o, std::string_view name) {
    if (!o.ActiveInHierarchy()) return nullptr;
    if (o.Name() == name) return &o;
    for (auto& c : o.Children())
        if (GameObject* found = FindByName(*c, name)) return found;
    return nullptr;
}

template <class F>
GameObject* SearchScenes(F&& search) {
    for (auto& scene : World::Scenes())
        for (auto& root : scene->roots)
            if (GameObject* found = search(*root)) return found;
    for (auto& root : World::Holder().roots)
        if (GameObject* found = search(*root)) return found;
    return nullptr;
}

}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.find('/') == std::string_view::npos)
        return SearchScenes([&](GameObject& root) { return FindByName(root, nameOrPath); });
    std::string_view path = nameOrPath.front() == '/' ? nameOrPath.substr(1) : nameOrPath;
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    return SearchScenes([&](GameObject& root) -> GameObject* {
        if (root.Name() != rootName) return nullptr;
        Transform* t = root.transform().Find(rest);
        return t && t->gameObject().ActiveInHierarchy() ? &t->gameObject() : nullptr;
    });
}

void ForEachRootObject(const std::function<void(GameObject&)>& visit) {
    std::vector<Ref<GameObject>> roots;
    for (auto& scene : World::Scenes())
        for (auto& root : scene->roots) roots.emplace_back(root.get());
    for (auto& root : World::Holder().roots) roots.emplace_back(root.get());
    for (auto& r : roots)
        if (GameObject* o = r.Get()) visit(*o);
}

void Destroy(GameObject* object, float delay) {
    if (object) World::RequestDestroy(*object, delay);
}

void Destroy(Component* component, float delay) {
    if (component) World::RequestDestroy(*component, delay);
}

void DestroyImmediate(GameObject* object) {
    if (object) World::DestroyNow(*object);
}

void DestroyImmediate(Component* component) {
    if (component) World::DestroyNow(*component);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->Parent()) {
        Log::Warning(
            "DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    SceneData& holder = World::Holder();
    SceneData* from = World::FindScene(object->scene().Handle());
    if (!from || from == &holder) return;
    for (auto it = from->roots.begin(); it != from->roots.end(); ++it)
        if (it->get() == object) {
            std::unique_ptr<GameObject> owned = std::move(*it);
            from->roots.erase(it);
            holder.roots.push_back(std::move(owned));
            break;
        }
    std::function<void(GameObject&)> move = [&](GameObject& o) {
        o.scene_ = &holder;
        for (auto& c : o.children_) move(*c);
    };
    move(*object);
}

}  // namespace engine
