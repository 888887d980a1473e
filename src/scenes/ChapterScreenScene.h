#pragma once

#include "base/GameSystemData.h"
#include "engine/core/Scene.h"

// "ChapterScreen" and its three siblings: the chapter's loading screen.
namespace ChapterScreenScene {
void Build(engine::Scene scene, GameSystemData::Chapter chapter);
}
