#include "ui/SkipAndStart.h"

#include "audio/SoundManager.h"
#include "base/LoadingSymbol.h"
#include "base/VOVER_Scene.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "ui/UserInput.h"
#include "ui/VOVER_OptionsMenue.h"
#include "ui/VideoSceneInput.h"

const engine::MethodTable* SkipAndStart::GetMethods() const {
    static const engine::MethodTable table{
        {INVOKE_StartGame,
         [](engine::Behaviour& b, const std::any&) { static_cast<SkipAndStart&>(b).StartGame(); }}};
    return &table;
}

void SkipAndStart::Start() {
    VOVER_OptionsMenue::CheckPlayerPreferences();
    if (useVexaVideoPlayer && videoPlayer) {
        playback_ = StartCoroutine(Playback());
    } else if (engineVideoPlayer) {
        engineVideoPlayer->Play();
        Invoke(INVOKE_StartGame, static_cast<float>(uvStartNextSceneAfter));
    } else {
        // Without a player nothing would ever end the scene; it moves on straight away.
        engine::Log::Error("No Videoplayer.");
        Invoke(INVOKE_StartGame, 0);
    }
    ShowHint(false);
    LoadingSymbol::Show(false);
    UserInput::CursorVisible(false);
    if (followingChapter == Chapter::Chapter1)
        if (SoundManager* sounds = SoundManager::instance.Get())
            engine::Destroy(&sounds->gameObject());
}

engine::Routine SkipAndStart::Playback() {
    co_await VideoSceneInput::PlayThrough(videoPlayer);
    StartGame();
}

void SkipAndStart::ShowHint(bool shown) {
    if (skipOption) skipOption->SetActive(shown);
}

void SkipAndStart::Update() {
    const bool pressed = VideoSceneInput::PressedThisFrame();
    if (showSkipText) {
        if (skipOption && skipOption->ActiveSelf()) {
            timeLeftForTextToDisappear -= engine::Time::deltaTime();
            if (timeLeftForTextToDisappear < 0) {
                ShowHint(false);
                timeLeftForTextToDisappear = timeForTextToDisappear;
            } else if (pressed) {
                StartGame();
                return;
            }
        } else if (engine::Input::AnyKey()) {
            ShowHint(true);
            timeLeftForTextToDisappear = timeForTextToDisappear;
        }
    } else if (pressed) {
        UserInput::CursorVisible(true);
        const float now = engine::Time::time();
        const bool twice = now - lastClick < kDoublePress;
        lastClick = now;
        if (twice) {
            StartGame();
            return;
        }
    }
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) StartGame();
}

void SkipAndStart::StartGame() {
    if (started_) return;
    started_ = true;
    SetEnabled(false);
    ShowHint(false);
    if (playback_) StopCoroutine(playback_);
    VideoSceneInput::StopVideo(videoPlayer.Get(), engineVideoPlayer.Get());
    if (followingChapter == Chapter::Chapter1) {
        VOVER_Scene::Load(VOVER_Scene::Persistent);
    } else {
        VOVER_Scene::Load(VOVER_Scene::ChapterScreen(followingChapter));
    }
}
