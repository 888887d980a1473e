#include "ui/VideoSceneInput.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace VideoSceneInput {

bool PressedThisFrame() {
    if (engine::Input::GetMouseButtonDown(0)) return true;
    for (const engine::Touch& touch : engine::Input::Touches())
        if (touch.phase == engine::TouchPhase::Began) return true;
    return false;
}

void StopVideo(Vexa::VexaVideoPlayer* framework, engine::VideoPlayer* engineplayer) {
    if (framework) {
        if (framework->CurrentState() == Vexa::VexaVideoPlayer::State::PLAYING)
            framework->PausePlayback();
        framework->Unload();
        framework->gameObject().SetActive(false);
    }
    if (engineplayer) {
        engineplayer->Stop();
        engineplayer->gameObject().SetActive(false);
    }
}

engine::Routine PlayThrough(engine::Ref<Vexa::VexaVideoPlayer> player) {
    using State = Vexa::VexaVideoPlayer::State;
    if (!player) co_return;
    player->FitToScreen();
    player->Preload();
    while (player && player->CurrentState() == State::PRELOADING) co_await engine::NextFrame();
    while (player && player->CurrentState() != State::READY) co_await engine::NextFrame();
    if (!player) co_return;
    player->StartPlayback();
    while (player && player->IsPlaying()) co_await engine::NextFrame();
}

}  // namespace VideoSceneInput
