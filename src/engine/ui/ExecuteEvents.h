#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {

// Delivers an event to the handlers of type T on an object: its enabled components on an
// active object, in component order. A handler may destroy or disable others meanwhile.
class ExecuteEvents {
public:
    template <class T>
    static bool CanHandle(const GameObject* object) {
        if (!object || !object->ActiveInHierarchy()) return false;
        for (const auto& c : object->Components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get());
                b && b->Enabled() && dynamic_cast<T*>(c.get()))
                return true;
        return false;
    }

    template <class T>
    static bool Execute(GameObject* object, const std::function<void(T&)>& call) {
        if (!CanHandle<T>(object)) return false;
        std::vector<Ref<Behaviour>> handlers;
        for (const auto& c : object->Components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && dynamic_cast<T*>(c.get()))
                handlers.emplace_back(b);
        bool any = false;
        for (auto& h : handlers) {
            Behaviour* b = h.Get();
            if (!b || !b->IsActiveAndEnabled()) continue;
            call(*dynamic_cast<T*>(b));
            any = true;
        }
        return any;
    }

    // The object itself or its nearest ancestor that handles T.
    template <class T>
    static GameObject* GetEventHandler(GameObject* object) {
        for (GameObject* o = object; o; o = o->Parent())
            if (CanHandle<T>(o)) return o;
        return nullptr;
    }

    // Runs on the nearest handler up the hierarchy; returns it, or null when none handled.
    template <class T>
    static GameObject* ExecuteHierarchy(GameObject* object, const std::function<void(T&)>& call) {
        GameObject* target = GetEventHandler<T>(object);
        if (target) Execute<T>(target, call);
        return target;
    }
};

}  // namespace engine
