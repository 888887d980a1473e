#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

struct SceneData;

// A named node of a scene: an active flag, children in sibling order, a transform and
// components. Create objects with GameObject::Create; they belong to their scene or parent.
class GameObject final : public Object {
public:
    // Without a parent the object becomes a root of the scene being built, else of the
    // active scene.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    static GameObject* Create(std::string name, Scene scene);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    GameObject* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    Scene scene() const;
    // The template this object was instantiated from, empty when built by hand.
    const std::string& TemplateName() const { return templateName_; }

    template <class T, class... A>
    T* AddComponent(A&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Calls the named method on every behaviour of this object that lists it; logs when none does.
    void SendMessage(std::string_view method, const std::any& argument = {});
    // The same on this object and every active descendant.
    void BroadcastMessage(std::string_view method, const std::any& argument = {});

    // An active object by name, or by a '/' path from a scene root, over the loaded scenes.
    static GameObject* Find(std::string_view nameOrPath);

    bool IsBeingDestroyed() const { return destroyRequested_; }

private:
    friend class World;
    friend struct WorldInternals;
    friend class Transform;
    friend struct SceneData;
    friend GameObject* Instantiate(std::string_view, GameObject*);
    friend void DontDestroyOnLoad(GameObject*);

    explicit GameObject(std::string name);
    void AttachComponent(std::unique_ptr<Component> component);
    void ReplaceTransform(std::unique_ptr<Transform> transform);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::string name_;
    std::string tag_ = "Untagged";
    std::string templateName_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyRequested_ = false;
    GameObject* parent_ = nullptr;
    SceneData* scene_ = nullptr;
    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

// Visits every root object: the loaded scenes in load order, then the persistent holder.
void ForEachRootObject(const std::function<void(GameObject&)>& visit);

// Components of a type over all loaded objects, in that stable order (depth first).
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    ForEachRootObject([&](GameObject& root) {
        auto found = root.GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), found.begin(), found.end());
    });
    return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* first = nullptr;
    ForEachRootObject([&](GameObject& root) {
        if (!first) first = root.GetComponentInChildren<T>(includeInactive);
    });
    return first;
}

// Deferred to the end of the frame (or after the delay); the object reads as gone from then.
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component, float delay = 0);
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);
// Moves a root object to the holder that survives single scene loads.
void DontDestroyOnLoad(GameObject* object);

template <class T, class... A>
T* GameObject::AddComponent(A&&... args) {
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = component.get();
    if constexpr (std::is_base_of_v<Transform, T>) {
        ReplaceTransform(std::move(component));
    } else {
        AttachComponent(std::move(component));
    }
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    if (auto* t = dynamic_cast<T*>(transform_.get())) return t;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    if (auto* t = dynamic_cast<T*>(transform_.get())) out.push_back(t);
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive,
                                   bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    if (firstOnly) {
        if (T* t = GetComponent<T>()) {
            out.push_back(t);
            return;
        }
    } else {
        auto mine = GetComponents<T>();
        out.insert(out.end(), mine.begin(), mine.end());
    }
    for (const auto& child : children_) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!includeInactive && !o->activeInHierarchy_) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!includeInactive && !o->activeInHierarchy_) continue;
        auto mine = o->GetComponents<T>();
        out.insert(out.end(), mine.begin(), mine.end());
    }
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
