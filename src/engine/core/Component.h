#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

// Something attached to a GameObject. The object owns it; it lives as long as the object
// unless destroyed on its own.
class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    bool IsBeingDestroyed() const { return destroyRequested_; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    friend struct WorldInternals;
    GameObject* gameObject_ = nullptr;
    bool destroyRequested_ = false;
};

}  // namespace engine
