#pragma once

#include "engine/core/Scene.h"

class LevelUp;

// The level-up dialog in the shell's flat look, on a canvas of its own above the map and its
// screens, hidden until a member's level-up icon opens it; connected to the member bar and the
// back key.
namespace LevelUpBuilder {

// Above the message log, so no entry slides over the open dialog; below the confirm card.
constexpr int kSortingOrder = 82;

LevelUp* Build(engine::Scene scene);

}  // namespace LevelUpBuilder
