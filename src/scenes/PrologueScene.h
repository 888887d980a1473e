#pragma once

#include "engine/core/Scene.h"
#include "base/GameSystemData.h"

// "PrologueScene" and its three siblings: the chapter's opening text and its start button.
namespace PrologueScene {
void Build(engine::Scene scene, GameSystemData::Chapter chapter);
}
