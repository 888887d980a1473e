#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/video/VideoPlayer.h"

// clang-format off
#define VEXA_VIDEO_STATE_VALUES(X) \
    X(UNKNOWN, 0) X(UNINITIALIZED, 1) X(PRELOADING, 2) X(READY, 3) X(PLAYING, 4) X(PAUSED, 6)
#define VEXA_VIDEO_UPDATE_MODE_VALUES(X) \
    X(AUTOMATIC_UPDATE, 0) X(AUTOMATIC_FIXEDUPDATE, 1) X(MANUAL, 2)
#define VEXA_VIDEO_SCALE_MODE_VALUES(X) \
    X(STRETCH, 0) X(FIT_HORIZONTAL, 1) X(FIT_VERTICAL, 2) X(FIT_INSIDE, 3) X(FIT_OUTSIDE, 4)
// clang-format on

namespace Vexa {

// Plays one video of the streaming assets on a surface in front of a camera, optionally with
// its sound from a separate clip that the pictures keep to, and reports its progress as a
// small state machine. A file that cannot be prepared ends up READY without ever playing, so
// a caller waiting on the state moves on.
class VexaVideoPlayer : public engine::Behaviour {
public:
    ENGINE_NESTED_ENUM(State, int, VEXA_VIDEO_STATE_VALUES)
    ENGINE_NESTED_ENUM(UpdateMode, int, VEXA_VIDEO_UPDATE_MODE_VALUES)
    ENGINE_NESTED_ENUM(ScaleMode, int, VEXA_VIDEO_SCALE_MODE_VALUES)

    // Preparing longer than this counts as a failure.
    static constexpr float kPreloadTimeout = 10;
    // The pictures are moved to the separate sound when they drift further apart.
    static constexpr float kLargestDrift = 0.1f;

    std::string videoStreamingPath;
    bool useSeparateAudio = false;
    engine::Ref<engine::Camera> targetCamera;
    ScaleMode scaleMode = ScaleMode::FIT_INSIDE;
    engine::Vector2 targetAspectRatio{16, 9};
    engine::Ref<engine::AudioSource> audioSource;
    std::shared_ptr<const engine::AudioClip> audioClip;
    std::string defaultRenderTexture;
    bool loop = false;
    UpdateMode updateMode = UpdateMode::AUTOMATIC_UPDATE;
    engine::Ref<engine::VideoPlayer> player;

    engine::Event<State, State> StateChanged;

    State CurrentState() const { return state_; }
    bool IsPreloaded() const { return preloaded_; }
    // True once preparing failed or timed out.
    bool Failed() const { return failed_; }
    bool IsPlaying() const { return player && player->IsPlaying(); }
    float Duration() const;
    float PlaybackTime() const { return player ? static_cast<float>(player->Time()) : 0.f; }

    void Preload();
    void StartPlayback();
    engine::Routine PreloadAndStartPlayback();
    void StopPlayback();
    void PausePlayback();
    void ResumePlayback();
    void ManualUpdate() { CheckReady(); }
    void FitToScreen();
    void Unload() {}
    void UpdateSize() {}

    // The surface's size for a visible area of width x height by the mode and aspect.
    static engine::Vector2 FitSize(ScaleMode mode, float width, float height, float aspect);

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void SetState(State next);
    void CheckReady();
    void Fail(const std::string& why);
    void KeepPicturesToSound();

    State state_ = State::UNINITIALIZED;
    bool preloaded_ = false;
    bool isPreloading_ = false;
    bool failed_ = false;
    float preloadingFor_ = 0;
};

}  // namespace Vexa
