#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioVoice.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"
#include "engine/render/Picture.h"
#include "engine/video/VideoCodec.h"

namespace engine {

// clang-format off
#define ENGINE_VIDEO_RENDER_MODES(X) \
    X(CameraFarPlane, 0) X(CameraNearPlane, 1) X(RenderTexture, 2) X(APIOnly, 4)
// clang-format on
ENGINE_ENUM(VideoRenderMode, int, ENGINE_VIDEO_RENDER_MODES)

// clang-format off
#define ENGINE_VIDEO_ASPECT_RATIOS(X) \
    X(NoScaling, 0)                   \
    X(FitVertically, 1) X(FitHorizontally, 2) X(FitInside, 3) X(FitOutside, 4) X(Stretch, 5)
// clang-format on
ENGINE_ENUM(VideoAspectRatio, int, ENGINE_VIDEO_ASPECT_RATIOS)

#define ENGINE_VIDEO_AUDIO_OUTPUT_MODES(X) X(None, 0) X(Direct, 2)
ENGINE_ENUM(VideoAudioOutputMode, int, ENGINE_VIDEO_AUDIO_OUTPUT_MODES)

// The latest decoded picture; the player draws it onto its target camera.
struct VideoFrame {
    int width = 0;
    int height = 0;
    long long index = -1;
    std::vector<std::uint8_t> rgba;
    // Changes with every new picture, so a renderer uploads only then.
    std::uint64_t version = 0;
};

// Plays a video file on game time. Preparing opens the file through the installed codec and
// reports back in the player's next update, with prepareCompleted or errorReceived, so
// callers that wait frame by frame never hang. The clock runs over the file's real length;
// pictures are decoded only when the codec can (the window backend's) and sound plays
// through the engine's audio.
// In the camera modes the latest picture is drawn into the target camera's area, fitted by the
// aspect mode, behind (far plane) or over (near plane) everything that camera draws; the
// backend keeps one streaming texture for it and uploads only when a new picture arrives.
class VideoPlayer : public Behaviour, public Drawable {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    // A full path; game code joins Paths::StreamingAssetsPath() and the file name.
    const std::string& Url() const { return url_; }
    void SetUrl(std::string url);

    void Prepare();
    bool IsPrepared() const { return stream_ != nullptr; }
    // Prepares first when needed, then plays.
    void Play();
    void Pause();
    // Back to the start; the file stays prepared.
    void Stop();
    bool IsPlaying() const { return playing_; }
    bool IsPaused() const { return paused_; }

    double Time() const { return time_; }
    void SetTime(double time);
    double Length() const { return stream_ ? stream_->Info().length : 0; }
    long long Frame() const;
    long long FrameCount() const { return stream_ ? stream_->Info().frameCount : 0; }
    float FrameRate() const {
        return stream_ ? static_cast<float>(stream_->Info().frameRate) : 0.f;
    }
    int Width() const { return stream_ ? stream_->Info().width : 0; }
    int Height() const { return stream_ ? stream_->Info().height : 0; }

    bool IsLooping() const { return looping_; }
    void SetLooping(bool looping) { looping_ = looping; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    VideoRenderMode RenderMode() const { return renderMode_; }
    void SetRenderMode(VideoRenderMode mode) { renderMode_ = mode; }
    // The object of the camera the picture is drawn for.
    GameObject* TargetCamera() const { return targetCamera_.Get(); }
    void SetTargetCamera(GameObject* camera) { targetCamera_ = Ref<GameObject>(camera); }
    // The name of the render texture the picture goes into in RenderTexture mode.
    const std::string& TargetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::string texture) { targetTexture_ = std::move(texture); }
    VideoAspectRatio AspectRatio() const { return aspectRatio_; }
    void SetAspectRatio(VideoAspectRatio mode) { aspectRatio_ = mode; }
    VideoAudioOutputMode AudioOutputMode() const { return audioOutputMode_; }
    void SetAudioOutputMode(VideoAudioOutputMode mode);

    const VideoFrame& CurrentFrame() const { return frame_; }
    // What the camera modes draw; null before the first decoded picture.
    const PicturePtr& Surface() const { return surfacePicture_; }

    bool IsDrawn() const override;
    int SortingLayerValue() const override;
    int SortingOrder() const override { return 0; }
    const Camera* OnlyCamera() const override;
    bool VisibleTo(const Camera& camera) const override { return &camera == OnlyCamera(); }
    void Emit(DrawList& list, const Camera* camera) const override;

    // Where a picture of `video` size lands on a `target` of the given size by the mode,
    // centred.
    static Rect FitRect(VideoAspectRatio mode, Vector2 video, Vector2 target);

    Event<VideoPlayer&> prepareCompleted;
    Event<VideoPlayer&, const std::string&> errorReceived;
    // Raised each time playback reaches the end, looping or not.
    Event<VideoPlayer&> loopPointReached;

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override { RegisterDrawable(); }
    void OnDisable() override;

private:
    void FinishPrepare();
    void StartSound();
    void RefreshFrame();

    std::string url_;
    std::unique_ptr<VideoStream> stream_;
    AudioVoice sound_;
    VideoFrame frame_;
    std::shared_ptr<RenderTexture> surface_;
    PicturePtr surfacePicture_;
    Ref<GameObject> targetCamera_;
    std::string targetTexture_;
    double time_ = 0;
    bool preparing_ = false;
    bool playWhenPrepared_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool looping_ = false;
    bool playOnAwake_ = true;
    VideoRenderMode renderMode_ = VideoRenderMode::CameraFarPlane;
    VideoAspectRatio aspectRatio_ = VideoAspectRatio::FitVertically;
    VideoAudioOutputMode audioOutputMode_ = VideoAudioOutputMode::Direct;
};

}  // namespace engine
