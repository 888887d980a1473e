#include "audio/VexaVideoPlayer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/Paths.h"

namespace Vexa {

void VexaVideoPlayer::Awake() {
    state_ = State::UNINITIALIZED;
    SetState(State::UNINITIALIZED);
}

void VexaVideoPlayer::SetState(State next) {
    const State old = state_;
    state_ = next;
    if (StateChanged.HasSubscribers()) StateChanged.Raise(old, next);
}

float VexaVideoPlayer::Duration() const {
    if (!player || player->FrameRate() <= 0) return 0;
    return static_cast<float>(player->FrameCount()) / player->FrameRate();
}

void VexaVideoPlayer::Preload() {
    SetState(State::PRELOADING);
    const std::string address =
        engine::Paths::StreamingAssetsPath() + "/" + videoStreamingPath + ".mp4";
    preloaded_ = false;
    failed_ = false;
    preloadingFor_ = 0;
    if (!player) {
        player = engine::Ref<engine::VideoPlayer>(GetComponent<engine::VideoPlayer>());
        if (!player)
            player =
                engine::Ref<engine::VideoPlayer>(gameObject().AddComponent<engine::VideoPlayer>());
        engine::Ref<VexaVideoPlayer> self(this);
        player->errorReceived.Subscribe(this, [self](engine::VideoPlayer&, const std::string& why) {
            if (self) self->Fail(why);
        });
    }
    player->SetUrl(address);
    player->SetPlayOnAwake(false);
    player->SetLooping(loop);
    player->SetRenderMode(defaultRenderTexture.empty() ? engine::VideoRenderMode::CameraNearPlane
                                                       : engine::VideoRenderMode::RenderTexture);
    player->SetTargetTexture(defaultRenderTexture);
    player->SetTargetCamera(targetCamera ? &targetCamera->gameObject() : nullptr);
    player->SetAspectRatio(engine::VideoAspectRatio::FitInside);
    if (useSeparateAudio) player->SetAudioOutputMode(engine::VideoAudioOutputMode::None);
    player->Prepare();
    isPreloading_ = true;
}

void VexaVideoPlayer::Fail(const std::string& why) {
    if (!isPreloading_) return;
    engine::Log::Error("Video\t" + videoStreamingPath + " cannot be played: " + why);
    isPreloading_ = false;
    failed_ = true;
    SetState(State::READY);
}

void VexaVideoPlayer::CheckReady() {
    if (!isPreloading_ || !player) return;
    if (player->IsPrepared()) {
        preloaded_ = true;
        isPreloading_ = false;
        SetState(State::READY);
    }
}

void VexaVideoPlayer::Update() {
    if (isPreloading_) {
        preloadingFor_ += engine::Time::unscaledDeltaTime();
        if (preloadingFor_ > kPreloadTimeout) Fail("preparing timed out");
    }
    if (updateMode == UpdateMode::AUTOMATIC_UPDATE) CheckReady();
    KeepPicturesToSound();
}

void VexaVideoPlayer::FixedUpdate() {
    if (updateMode == UpdateMode::AUTOMATIC_FIXEDUPDATE) CheckReady();
}

void VexaVideoPlayer::KeepPicturesToSound() {
    if (!useSeparateAudio || state_ != State::PLAYING || !player || !player->IsPlaying()) return;
    engine::AudioSource* sound = audioSource.Get();
    if (!sound || !sound->IsPlaying()) return;
    if (std::abs(player->Time() - sound->Time()) > kLargestDrift) player->SetTime(sound->Time());
}

void VexaVideoPlayer::StartPlayback() {
    if (failed_) {
        engine::Log::Warning("Video\t" + videoStreamingPath +
                             " failed to prepare; it is not played.");
        return;
    }
    if (useSeparateAudio && audioSource) {
        audioSource->SetClip(audioClip);
        audioSource->Play();
    }
    if (player) player->Play();
    SetState(State::PLAYING);
}

engine::Routine VexaVideoPlayer::PreloadAndStartPlayback() {
    Preload();
    while (state_ == State::PRELOADING) co_await engine::NextFrame();
    co_await engine::WaitForSeconds(0.5f);
    StartPlayback();
}

void VexaVideoPlayer::StopPlayback() {
    if (player) player->Stop();
    if (audioSource) audioSource->Stop();
    SetState(State::READY);
}

void VexaVideoPlayer::PausePlayback() {
    if (player) player->Pause();
    if (audioSource) audioSource->Pause();
    SetState(State::PAUSED);
}

void VexaVideoPlayer::ResumePlayback() {
    if (player) player->Play();
    if (audioSource) audioSource->UnPause();
    SetState(State::PLAYING);
}

engine::Vector2 VexaVideoPlayer::FitSize(ScaleMode mode, float width, float height, float aspect) {
    if (mode == ScaleMode::STRETCH || aspect <= 0) return {width, height};
    engine::Vector2 size = width > height ? engine::Vector2{width, width / aspect}
                                          : engine::Vector2{height * aspect, height};
    auto toWidth = [&](float w) { size = {w, w / aspect}; };
    auto toHeight = [&](float h) { size = {h * aspect, h}; };
    switch (mode) {
        case ScaleMode::FIT_HORIZONTAL:
            toWidth(width);
            break;
        case ScaleMode::FIT_VERTICAL:
            toHeight(height);
            break;
        case ScaleMode::FIT_INSIDE:
            if (size.x > width) toWidth(width);
            if (size.y > height) toHeight(height);
            break;
        case ScaleMode::FIT_OUTSIDE:
            if (size.x < width) toWidth(width);
            if (size.y < height) toHeight(height);
            break;
        default:
            break;
    }
    return size;
}

void VexaVideoPlayer::FitToScreen() {
    engine::Camera* camera = targetCamera.Get();
    if (!camera) return;
    const engine::Vector3 p0 = camera->ViewportToWorldPoint({0, 0, 0});
    const engine::Vector3 p1 = camera->ViewportToWorldPoint({1, 1, 0});
    const engine::Vector3 centre = camera->transform().Position();
    transform().SetPosition({centre.x, centre.y, 0});
    const float aspect = targetAspectRatio.y != 0 ? targetAspectRatio.x / targetAspectRatio.y : 0;
    const engine::Vector2 size = FitSize(scaleMode, p1.x - p0.x, p1.y - p0.y, aspect);
    transform().SetLocalScale({size.x, size.y, 0});
}

}  // namespace Vexa
