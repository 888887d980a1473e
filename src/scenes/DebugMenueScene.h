#pragma once

#include "engine/core/Scene.h"

// The scene "DebugMenue": the developers' way into any event of any chapter.
namespace DebugMenueScene {

void Build(engine::Scene scene);
// The template the menu's event buttons are made from and cloned after.
inline constexpr const char* kButtonTemplate = "DebugEventButton";

}  // namespace DebugMenueScene
