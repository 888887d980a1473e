#pragma once

#include "engine/core/Scene.h"

class ChapterStartSets;

// The loading spinner with its darkening plane, kept alive across scene loads.
void CreateLoadingSymbol(engine::Scene scene);
// Each chapter's start sets: what the group brings along is capped by the maximum set and
// filled up by the minimum set.
void FillChapterStartSets(ChapterStartSets& sets);
