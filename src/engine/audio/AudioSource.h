#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioCapture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Behaviour.h"

namespace engine {

// A component that plays clips: one main voice (Play, Stop, Pause, Time) and any number of
// overlapping one-shots. It reports as playing while either sounds. Its state follows the
// engine's real-time clock, so a clip that runs out is over (time back to 0) whether or not
// anything is audible. Every call and every natural end goes to the AudioCapture.
class AudioSource : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    // A different clip stops the main voice.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    // Restarts when already playing; from a stopped source it starts at Time().
    void Play();
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    // Stops the main voice and the one-shots.
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    // One-shots still sounding.
    int OneShotCount() const;

    float Time() const;
    // Seconds into the clip; set while stopped, it is where the next Play starts.
    void SetTime(float time);
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return output_; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
        output_ = std::move(group);
    }

    // The gain the main voice gets: volume times the mixer group's chain.
    float EffectiveVolume() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct OneShot {
        std::unique_ptr<AudioVoice> voice;
        float volumeScale;
    };

    void Record(AudioRecordKind kind, const AudioClip* clip) const;
    void Settle();

    std::shared_ptr<const AudioClip> clip_;
    std::shared_ptr<AudioMixerGroup> output_;
    AudioVoice main_;
    std::vector<OneShot> oneShots_;
    float volume_ = 1;
    float pitch_ = 1;
    float startTime_ = 0;
    bool loop_ = false;
    bool playOnAwake_ = true;
};

}  // namespace engine
