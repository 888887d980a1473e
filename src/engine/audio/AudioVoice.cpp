#include "engine/audio/AudioVoice.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
VoiceId nextVoice = 1;
double Clock() { return Time::realtimeAsDouble(); }
}  // namespace

AudioVoice::AudioVoice() : id_(nextVoice++) {}

AudioVoice::~AudioVoice() {
    if (state_ != State::Stopped) AudioBackend::Current().Stop(id_);
}

void AudioVoice::Start(std::shared_ptr<const AudioClip> clip, double from, float pitch, bool loop,
                       float gain) {
    if (!clip) return;
    if (state_ != State::Stopped) AudioBackend::Current().Stop(id_);
    clip_ = std::move(clip);
    pitch_ = pitch;
    loop_ = loop;
    gain_ = gain;
    state_ = State::Playing;
    Anchor(from);
    AudioBackend::Current().Start(id_, *clip_, {gain, pitch, loop, from});
}

void AudioVoice::Anchor(double position) {
    anchorPosition_ = position;
    anchorClock_ = Clock();
}

double AudioVoice::Elapsed() const {
    double position = anchorPosition_;
    if (state_ == State::Playing) position += (Clock() - anchorClock_) * pitch_;
    return position;
}

bool AudioVoice::RanOut() const {
    return state_ == State::Playing && !loop_ && clip_ && Elapsed() >= clip_->Length();
}

AudioVoice::State AudioVoice::CurrentState() const { return RanOut() ? State::Stopped : state_; }

double AudioVoice::Time() const {
    if (CurrentState() == State::Stopped || !clip_) return 0;
    double position = Elapsed();
    double length = clip_->Length();
    if (loop_ && length > 0) position = std::fmod(position, length);
    return position;
}

void AudioVoice::Stop() {
    if (state_ == State::Stopped) return;
    state_ = State::Stopped;
    anchorPosition_ = 0;
    AudioBackend::Current().Stop(id_);
}

void AudioVoice::Pause() {
    if (CurrentState() != State::Playing) return;
    Anchor(Time());
    state_ = State::Paused;
    AudioBackend::Current().Pause(id_);
}

void AudioVoice::Resume() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    Anchor(anchorPosition_);
    AudioBackend::Current().Resume(id_);
}

void AudioVoice::Seek(double time) {
    if (CurrentState() == State::Stopped || !clip_) return;
    double clamped = std::max(0.0, std::min(time, clip_->Length()));
    Anchor(clamped);
    AudioBackend::Current().Seek(id_, clamped);
}

void AudioVoice::SetPitch(float pitch) {
    if (pitch == pitch_) return;
    if (state_ == State::Playing) Anchor(Elapsed());
    pitch_ = pitch;
    if (state_ != State::Stopped) AudioBackend::Current().SetPitch(id_, pitch);
}

void AudioVoice::SetLoop(bool loop) {
    if (loop == loop_) return;
    if (state_ == State::Playing && clip_ && clip_->Length() > 0) Anchor(Time());
    loop_ = loop;
    if (state_ != State::Stopped) AudioBackend::Current().SetLoop(id_, loop);
}

void AudioVoice::SetGain(float gain) {
    if (gain == gain_) return;
    gain_ = gain;
    if (state_ != State::Stopped) AudioBackend::Current().SetGain(id_, gain);
}

bool AudioVoice::Settle() {
    if (!RanOut()) return false;
    state_ = State::Stopped;
    anchorPosition_ = 0;
    AudioBackend::Current().Stop(id_);
    return true;
}

}  // namespace engine
