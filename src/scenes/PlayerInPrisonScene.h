#pragma once

#include <string>

#include "base/GameSystemData.h"
#include "engine/core/Scene.h"

// The player's custody, one narrative scene per chapter, each with its own script.
namespace PlayerInPrisonScene {

// The chapter's prison script, the default-language resource its translations are named after.
std::string ScriptOf(GameSystemData::Chapter chapter);
void Build(engine::Scene scene, GameSystemData::Chapter chapter);

}  // namespace PlayerInPrisonScene
