#pragma once

#include "engine/core/Scene.h"

// The creation screen between the game-mode choice and the first chapter: the large portrait
// that confirms, the name line, one slider per portrait part, a new person, the way back.
namespace CharacterCreationMenuScene {
void Build(engine::Scene scene);
}
