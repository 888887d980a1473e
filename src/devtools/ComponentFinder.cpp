/*
 * Gathers components from the finder's own object and its children, picks one by index, and lists
 * the scene objects carrying a component of the same type.
 */
#include "devtools/ComponentFinder.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void ComponentFinder::Find() {
    components.clear();
    if (seekTransforms) {
        components.emplace_back(&gameObject().transform());
        // Works for one search only; the next goes back to the other components.
        seekTransforms = false;
    } else {
        for (engine::Component* component :
             gameObject().GetComponentsInChildren<engine::Component>(true)) {
            if (dynamic_cast<engine::Transform*>(component)) continue;
            if (ignoreSelf && component == this) continue;
            components.emplace_back(component);
        }
    }
    found.clear();
    if (components.empty()) return;
    // Pulls the index into range: with five components, 9 becomes 4 and -2 becomes 0.
    seekedElement = std::clamp(seekedElement, 0, static_cast<int>(components.size()) - 1);
    seeked = components[static_cast<size_t>(seekedElement)];
    engine::Component* wanted = seeked.Get();
    if (!wanted) return;
    const std::type_info& type = typeid(*wanted);
    for (engine::Component* candidate : engine::FindObjectsOfType<engine::Component>(true)) {
        // Compares exact runtime types, so a class derived from the wanted one does not match.
        if (typeid(*candidate) != type) continue;
        if (ignoreSelf && std::any_of(components.begin(), components.end(),
                                      [&](const auto& own) { return own.Get() == candidate; }))
            continue;
        found.emplace_back(&candidate->gameObject());
    }
}
