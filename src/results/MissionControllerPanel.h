#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The results panels' optional parts: each may be missing, and a missing part is skipped.
namespace MissionControllerPanel {

template <class T>
engine::GameObject* ObjectOf(const engine::Ref<T>& ref) {
    T* component = ref.Get();
    return component ? &component->gameObject() : nullptr;
}

template <class T>
engine::GameObject* ParentOf(const engine::Ref<T>& ref) {
    engine::GameObject* object = ObjectOf(ref);
    return object ? object->Parent() : nullptr;
}

inline void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace MissionControllerPanel
