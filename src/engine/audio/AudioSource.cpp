#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Record(AudioRecordKind kind, const AudioClip* clip) const {
    AudioCapture::Write({kind, gameObject().Name(), clip ? clip->Name() : std::string(),
                         Time::realtimeAsDouble(), volume_, pitch_});
}

float AudioSource::EffectiveVolume() const { return volume_ * (output_ ? output_->Gain() : 1.f); }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == clip_) return;
    main_.Stop();
    startTime_ = 0;
    clip_ = std::move(clip);
}

void AudioSource::Play() {
    if (!clip_) {
        Log::Warning("AudioSource on " + gameObject().Name() + ": Play without a clip");
        return;
    }
    double from = main_.CurrentState() == AudioVoice::State::Stopped ? startTime_ : 0;
    startTime_ = 0;
    main_.Start(clip_, from, pitch_, loop_, EffectiveVolume());
    Record(AudioRecordKind::Play, clip_.get());
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::Warning("AudioSource on " + gameObject().Name() +
                     ": PlayOneShot was called with no clip");
        return;
    }
    Settle();
    auto voice = std::make_unique<AudioVoice>();
    voice->Start(clip, 0, pitch_, false, EffectiveVolume() * volumeScale);
    oneShots_.push_back({std::move(voice), volumeScale});
    Record(AudioRecordKind::PlayOneShot, clip.get());
}

void AudioSource::Stop() {
    main_.Stop();
    oneShots_.clear();
    startTime_ = 0;
    Record(AudioRecordKind::Stop, clip_.get());
}

void AudioSource::Pause() {
    main_.Pause();
    for (auto& s : oneShots_) s.voice->Pause();
    Record(AudioRecordKind::Pause, clip_.get());
}

void AudioSource::UnPause() {
    main_.Resume();
    for (auto& s : oneShots_) s.voice->Resume();
    Record(AudioRecordKind::UnPause, clip_.get());
}

bool AudioSource::IsPlaying() const {
    return main_.IsPlaying() || std::any_of(oneShots_.begin(), oneShots_.end(),
                                            [](const OneShot& s) { return s.voice->IsPlaying(); });
}

int AudioSource::OneShotCount() const {
    return static_cast<int>(std::count_if(oneShots_.begin(), oneShots_.end(),
                                          [](const OneShot& s) { return s.voice->IsPlaying(); }));
}

float AudioSource::Time() const {
    if (main_.CurrentState() == AudioVoice::State::Stopped) return startTime_;
    return static_cast<float>(main_.Time());
}

void AudioSource::SetTime(float time) {
    if (main_.CurrentState() == AudioVoice::State::Stopped) {
        startTime_ = clip_ ? std::clamp(time, 0.f, static_cast<float>(clip_->Length())) : 0.f;
        return;
    }
    main_.Seek(time);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    main_.SetGain(EffectiveVolume());
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::max(pitch, 0.f);
    main_.SetPitch(pitch_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    main_.SetLoop(loop);
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    if (IsPlaying() || main_.CurrentState() == AudioVoice::State::Paused) Stop();
}

void AudioSource::Settle() {
    if (main_.Settle()) Record(AudioRecordKind::End, clip_.get());
    for (auto& s : oneShots_)
        if (s.voice->Settle()) Record(AudioRecordKind::End, s.voice->Clip());
    std::erase_if(oneShots_, [](const OneShot& s) {
        return s.voice->CurrentState() == AudioVoice::State::Stopped;
    });
}

// Mixer and volume changes reach the backend here, once a frame.
void AudioSource::Update() {
    Settle();
    float gain = EffectiveVolume();
    main_.SetGain(gain);
    for (auto& s : oneShots_) s.voice->SetGain(gain * s.volumeScale);
}

}  // namespace engine
