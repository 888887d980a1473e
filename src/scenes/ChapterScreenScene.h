#pragma once

#include "engine/core/Scene.h"
#include "base/GameSystemData.h"

// "ChapterScreen" and its three siblings: the chapter's loading screen.
namespace ChapterScreenScene {
void Build(engine::Scene scene, GameSystemData::Chapter chapter);
}
