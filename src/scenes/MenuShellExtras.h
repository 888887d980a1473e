#pragma once

#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace engine {
class GameObject;
}

// The back key's input component, the pause menu and its on-screen settings button live for
// the whole run; the first menu scene to open creates them when the run has none yet.
struct MenuShellExtras {
    static void EnsureInputAndPauseMenu(engine::Scene scene);
    // The list of every language, a button each, shut until opened: the options screen's and
    // the developer panel's.
    static engine::GameObject& BuildLanguageList(engine::GameObject& holder, engine::Vector2 offset,
                                                 engine::Vector2 size);
};
