#include "engine/video/VideoPlayer.h"

#include <climits>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTexture.h"

namespace engine {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetUrl(std::string url) {
    if (url == url_) return;
    Stop();
    stream_.reset();
    frame_ = {};
    preparing_ = false;
    url_ = std::move(url);
}

void VideoPlayer::Prepare() {
    if (stream_ || preparing_) return;
    preparing_ = true;
}

void VideoPlayer::Play() {
    if (!stream_) {
        playWhenPrepared_ = true;
        Prepare();
        return;
    }
    if (playing_) return;
    playing_ = true;
    if (paused_) {
        paused_ = false;
        sound_.Resume();
    } else {
        StartSound();
    }
}

void VideoPlayer::Pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
    sound_.Pause();
}

void VideoPlayer::Stop() {
    playing_ = paused_ = playWhenPrepared_ = false;
    time_ = 0;
    sound_.Stop();
    if (stream_) RefreshFrame();
}

void VideoPlayer::SetTime(double time) {
    time_ = std::max(0.0, std::min(time, Length()));
    if (sound_.CurrentState() != AudioVoice::State::Stopped) sound_.Seek(time_);
}

void VideoPlayer::SetAudioOutputMode(VideoAudioOutputMode mode) {
    audioOutputMode_ = mode;
    if (mode == VideoAudioOutputMode::None) sound_.Stop();
}

long long VideoPlayer::Frame() const {
    if (!stream_) return -1;
    long long frame = static_cast<long long>(std::floor(time_ * stream_->Info().frameRate + 1e-6));
    return std::min(frame, std::max(0LL, FrameCount() - 1));
}

void VideoPlayer::StartSound() {
    if (audioOutputMode_ != VideoAudioOutputMode::Direct || !stream_) return;
    if (auto track = stream_->AudioTrack()) sound_.Start(track, time_, 1, false, 1);
}

void VideoPlayer::Start() {
    if (playOnAwake_ && !url_.empty()) Play();
}

void VideoPlayer::OnDisable() {
    UnregisterDrawable();
    if (playing_) Pause();
}

void VideoPlayer::FinishPrepare() {
    preparing_ = false;
    Ref<VideoPlayer> self(this);
    std::string error;
    VideoCodec* codec = VideoCodec::Current();
    std::unique_ptr<VideoStream> stream = codec ? codec->Open(url_, error) : nullptr;
    if (!codec) error = "no video decoder installed";
    if (!stream || stream->Info().length <= 0) {
        if (stream) error = "no video frames";
        playWhenPrepared_ = false;
        std::string message = "VideoPlayer cannot play " + url_ + ": " + error;
        Log::Error(message);
        errorReceived.Raise(*this, message);
        return;
    }
    stream_ = std::move(stream);
    RefreshFrame();
    prepareCompleted.Raise(*this);
    if (self && playWhenPrepared_) {
        playWhenPrepared_ = false;
        Play();
    }
}

void VideoPlayer::RefreshFrame() {
    long long index = Frame();
    if (index == frame_.index || renderMode_ == VideoRenderMode::APIOnly) return;
    if (!stream_->DecodeFrame(index, frame_.rgba)) return;
    frame_.width = stream_->Info().width;
    frame_.height = stream_->Info().height;
    frame_.index = index;
    ++frame_.version;
    if (!surface_ || surface_->Width() != frame_.width || surface_->Height() != frame_.height) {
        surface_ = std::make_shared<RenderTexture>(frame_.width, frame_.height);
        surfacePicture_ = Picture::FromRenderTexture(surface_);
    }
    surface_->WritePixels(frame_.rgba);
}

bool VideoPlayer::IsDrawn() const {
    return IsActiveAndEnabled() && surfacePicture_ && OnlyCamera() &&
           (renderMode_ == VideoRenderMode::CameraFarPlane ||
            renderMode_ == VideoRenderMode::CameraNearPlane);
}

int VideoPlayer::SortingLayerValue() const {
    return renderMode_ == VideoRenderMode::CameraFarPlane ? INT_MIN : INT_MAX;
}

const Camera* VideoPlayer::OnlyCamera() const {
    GameObject* object = targetCamera_.Get();
    return object ? object->GetComponent<Camera>() : nullptr;
}

void VideoPlayer::Emit(DrawList& list, const Camera* camera) const {
    if (!camera || !surfacePicture_) return;
    const Rect area = camera->PixelRect();
    const Vector2 size{static_cast<float>(surface_->Width()),
                       static_cast<float>(surface_->Height())};
    Rect fit = FitRect(aspectRatio_, size, {area.width, area.height});
    fit.x += area.x;
    fit.y += area.y;
    const Vector2 corners[4] = {{fit.xMin(), fit.yMin()},
                                {fit.xMin(), fit.yMax()},
                                {fit.xMax(), fit.yMax()},
                                {fit.xMax(), fit.yMin()}};
    list.AddQuad(surfacePicture_.get(), {fit.width, fit.height}, corners, {0, 0, 1, 1},
                 Color::White());
}

void VideoPlayer::Update() {
    if (preparing_) {
        FinishPrepare();
        return;
    }
    if (!playing_) return;
    double length = Length();
    time_ += Time::deltaTime();
    if (time_ >= length) {
        if (looping_) {
            time_ = std::fmod(time_, length);
            StartSound();
        } else {
            time_ = length;
            playing_ = false;
        }
        RefreshFrame();
        loopPointReached.Raise(*this);
        return;
    }
    RefreshFrame();
}

Rect VideoPlayer::FitRect(VideoAspectRatio mode, Vector2 video, Vector2 target) {
    Vector2 size = video;
    if (video.x > 0 && video.y > 0) {
        float widthScale = target.x / video.x;
        float heightScale = target.y / video.y;
        switch (mode) {
            case VideoAspectRatio::NoScaling:
                break;
            case VideoAspectRatio::FitVertically:
                size = video * heightScale;
                break;
            case VideoAspectRatio::FitHorizontally:
                size = video * widthScale;
                break;
            case VideoAspectRatio::FitInside:
                size = video * std::min(widthScale, heightScale);
                break;
            case VideoAspectRatio::FitOutside:
                size = video * std::max(widthScale, heightScale);
                break;
            case VideoAspectRatio::Stretch:
                size = target;
                break;
        }
    }
    return {(target.x - size.x) / 2, (target.y - size.y) / 2, size.x, size.y};
}

}  // namespace engine
