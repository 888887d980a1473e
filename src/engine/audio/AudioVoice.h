#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioClip;
class AudioOutput;

// One sound playing a clip, kept on the engine's real-time clock so its position and its end
// are the same headless and in a window. Position and state are worked out from the clock
// when read; Settle() commits a natural end.
class AudioVoice {
public:
    enum class State { Stopped, Playing, Paused };

    AudioVoice();
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    void Start(std::shared_ptr<const AudioClip> clip, double from, float pitch, bool loop,
               float gain);
    void Stop();
    void Pause();
    void Resume();

    State CurrentState() const;
    bool IsPlaying() const { return CurrentState() == State::Playing; }
    // Seconds into the clip; 0 once stopped or ended.
    double Time() const;
    void Seek(double time);
    void SetPitch(float pitch);
    void SetLoop(bool loop);
    void SetGain(float gain);
    float Gain() const { return gain_; }
    const AudioClip* Clip() const { return clip_.get(); }

    // True once, when the clip has run out since the last call.
    bool Settle();

private:
    double Elapsed() const;
    void Anchor(double position);
    bool RanOut() const;

    VoiceId id_;
    std::shared_ptr<const AudioClip> clip_;
    State state_ = State::Stopped;
    double anchorPosition_ = 0;
    double anchorClock_ = 0;
    float pitch_ = 1;
    float gain_ = 1;
    bool loop_ = false;
};

}  // namespace engine
