#pragma once

#include "base/GameSystemData.h"
#include "engine/core/Scene.h"

// The story videos' scenes: the voiced intro and outro timelines over stills with subtitles,
// the chapter intros and the demo's close as plain videos.
namespace VideoScenes {
void BuildIntro(engine::Scene scene);
void BuildOutro(engine::Scene scene);
void BuildChapterVideo(engine::Scene scene, GameSystemData::Chapter following);
void BuildDemoOutro(engine::Scene scene);
void Register();
}  // namespace VideoScenes
