#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "engine/audio/AudioBackend.h"

namespace engine::sdl {

// Plays the engine's voices on SDL2_mixer channels, one channel per voice. SDL2_mixer cannot
// change a playing channel's speed or loop flag, so pitch is not heard and a loop change
// takes effect at the next start; the engine's clock still honours both.
class SdlMixerBackend : public AudioBackend {
public:
    SdlMixerBackend();
    ~SdlMixerBackend() override;

    // Opens the audio device (SDL's audio subsystem is started when needed) and installs
    // this backend; false, with one log line, when there is no device.
    bool Open();
    void Close();
    bool IsOpen() const { return open_; }

    void Start(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetGain(VoiceId voice, float gain) override;
    void Seek(VoiceId voice, double time) override;

    // Voices whose channel is still sounding.
    int PlayingVoices() const;

private:
    struct Playback;
    int ChannelOf(VoiceId voice) const;
    static void ChannelFinished(int channel);

    bool open_ = false;
    bool startedAudio_ = false;
    mutable std::mutex mutex_;
    std::map<VoiceId, std::shared_ptr<Playback>> voices_;
    std::map<int, VoiceId> channels_;
};

}  // namespace engine::sdl
