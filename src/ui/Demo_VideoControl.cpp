#include "ui/Demo_VideoControl.h"

#include "audio/SoundManager.h"
#include "base/LoadingSymbol.h"
#include "base/RunState.h"
#include "base/VOVER_Scene.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "ui/UserInput.h"
#include "ui/VideoSceneInput.h"

const engine::MethodTable* Demo_VideoControl::GetMethods() const {
    static const engine::MethodTable table{
        {INVOKE_EndVideo, [](engine::Behaviour& b,
                             const std::any&) { static_cast<Demo_VideoControl&>(b).EndVideo(); }},
        {INVOKE_DestroyController, [](engine::Behaviour& b, const std::any&) {
             static_cast<Demo_VideoControl&>(b).DestroyController();
         }}};
    return &table;
}

void Demo_VideoControl::Start() {
    if (clickToContinue) clickToContinue->SetActive(false);
    hitLeave = false;
    LoadingSymbol::Show(false);
    UserInput::CursorVisible(false);
    if (SoundManager* sounds = SoundManager::instance.Get()) engine::Destroy(&sounds->gameObject());
    Invoke(INVOKE_DestroyController, 58);
    if (useVexaVideoPlayer && videoPlayer) {
        playback_ = StartCoroutine(Playback());
    } else if (engineVideoPlayer) {
        engineVideoPlayer->Play();
        Invoke(INVOKE_EndVideo, 60);
    } else {
        // Without a video the invitation to leave shows at once rather than never.
        engine::Log::Error("No Video Player!");
        EndVideo();
    }
}

engine::Routine Demo_VideoControl::Playback() {
    co_await VideoSceneInput::PlayThrough(videoPlayer);
    EndVideo();
}

void Demo_VideoControl::EndVideo() {
    hitLeave = true;
    engine::Log::Info("Video ended");
    UserInput::CursorVisible(true);
    if (clickToContinue) clickToContinue->SetActive(true);
}

void Demo_VideoControl::Update() {
    if (hitLeave && (engine::Input::AnyKeyDown() || VideoSceneInput::PressedThisFrame()))
        EndScene();
}

void Demo_VideoControl::EndScene() {
    SetEnabled(false);
    if (playback_) StopCoroutine(playback_);
    VideoSceneInput::StopVideo(videoPlayer.Get(), engineVideoPlayer.Get());
    VOVER_Scene::Load(VOVER_Scene::Persistent);
}

void Demo_VideoControl::DestroyController() {
    if (RunState* run = RunState::Current()) engine::Destroy(&run->RunObject());
}
