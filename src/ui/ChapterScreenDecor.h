#pragma once

#include "base/GameSystemData.h"
#include "engine/ui/RectTransform.h"

// What the chapter screen shows besides its texts: film strips running along both sides and,
// for the first chapter, the banner with the chapter's goal.
namespace ChapterScreenDecor {

inline constexpr float kStripSpeed = 40;

void Build(engine::RectTransform& canvas, GameSystemData::Chapter chapter);

}  // namespace ChapterScreenDecor
