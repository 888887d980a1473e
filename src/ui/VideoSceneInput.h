#pragma once

#include "audio/VexaVideoPlayer.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/video/VideoPlayer.h"

// What the video scenes share: a press is a left click or a finger touching down, and a
// scene that leaves its video stops whichever player it used.
namespace VideoSceneInput {
bool PressedThisFrame();
void StopVideo(Vexa::VexaVideoPlayer* framework, engine::VideoPlayer* engineplayer);
// Fits and prepares the video, plays it and returns when it has stopped playing, at once when
// it could not be played.
engine::Routine PlayThrough(engine::Ref<Vexa::VexaVideoPlayer> player);
}  // namespace VideoSceneInput
