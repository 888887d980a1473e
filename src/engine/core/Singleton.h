#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

// What a second instance of a one-per-game component does.
enum class SingletonPolicy {
    DestroyNewcomerObject,     // the first stays; the newcomer's whole object goes
    DestroyNewcomerComponent,  // the first stays; only the newcomer component goes
    ReplaceWithNewest,         // the newcomer becomes the instance
};

// Call from Awake: returns true when `self` is (now) the instance. The instance is a Ref, so
// it reads empty as soon as the instance is destroyed and a later one can claim it.
template <class T>
bool ClaimSingleton(Ref<T>& instance, T* self, SingletonPolicy policy,
                    std::string_view duplicateLog = {}) {
    T* current = instance.Get();
    if (!current || current == self || policy == SingletonPolicy::ReplaceWithNewest) {
        instance = Ref<T>(self);
        return true;
    }
    if (!duplicateLog.empty()) Log::Warning(duplicateLog);
    if (policy == SingletonPolicy::DestroyNewcomerObject) {
        Destroy(&self->gameObject());
    } else {
        Destroy(self);
    }
    return false;
}

// Call from OnDestroy; keeps a newer instance untouched.
template <class T>
void ReleaseSingleton(Ref<T>& instance, T* self) {
    if (instance.Get() == self) instance.Reset();
}

}  // namespace engine
