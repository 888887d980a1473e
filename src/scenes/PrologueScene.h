#pragma once

#include "base/GameSystemData.h"
#include "engine/core/Scene.h"

// "PrologueScene" and its three siblings: the chapter's opening text and its start button.
namespace PrologueScene {
void Build(engine::Scene scene, GameSystemData::Chapter chapter);
}
