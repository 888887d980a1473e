#pragma once

#include "engine/core/Scene.h"
#include "game/GameSystemData.h"

// "ChapterScreen" and its three siblings: the chapter's loading screen.
namespace ChapterScreenScene {
void Build(engine::Scene scene, GameSystemData::Chapter chapter);
}
