#pragma once

#include "engine/core/Scene.h"

// The back key's input component, the pause menu and its on-screen settings button live for
// the whole run; the first menu scene to open creates them when the run has none yet.
struct MenuShellExtras {
    static void EnsureInputAndPauseMenu(engine::Scene scene);
};
