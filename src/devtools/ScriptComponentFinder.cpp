/*
 * Lists the behaviours on and below its own object, then finds the objects elsewhere that carry
 * the same type as the one picked by seeked.
 */
#include "devtools/ScriptComponentFinder.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "engine/core/GameObject.h"

void ScriptComponentFinder::Find() {
    scripts.clear();
    for (engine::Behaviour* script :
         gameObject().GetComponentsInChildren<engine::Behaviour>(true)) {
        if (std::string(typeid(*script).name()).find("SVG") != std::string::npos) continue;
        if (ignoreSelf && script == this) continue;
        scripts.emplace_back(script);
    }
    std::reverse(scripts.begin(), scripts.end());
    found.clear();
    // seeked counts in the filtered and reversed list: of five scripts, 0 is the one met last. An
    // index out of range leaves found empty.
    if (seeked < 0 || seeked >= static_cast<int>(scripts.size())) return;
    engine::Behaviour* wanted = scripts[static_cast<size_t>(seeked)].Get();
    if (!wanted) return;
    const std::type_info& type = typeid(*wanted);
    for (engine::Behaviour* candidate : engine::FindObjectsOfType<engine::Behaviour>(true)) {
        // Compares the exact runtime type, so classes derived from the wanted one do not match.
        if (typeid(*candidate) != type) continue;
        if (ignoreSelf && std::any_of(scripts.begin(), scripts.end(),
                                      [&](const auto& own) { return own.Get() == candidate; }))
            continue;
        found.emplace_back(&candidate->gameObject());
    }
}
