#pragma once

#include <cstdint>

namespace engine {

class AudioClip;

using VoiceId = std::uint64_t;

struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    double startTime = 0;
};

// Makes voices audible. The engine keeps every voice's state on its own clock and tells the
// backend what changed; the default backend plays nothing (headless), the window backend
// installs one that mixes with SDL2_mixer.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Start(VoiceId /*voice*/, const AudioClip& /*clip*/,
                       const VoiceSettings& /*settings*/) {}
    virtual void Stop(VoiceId /*voice*/) {}
    virtual void Pause(VoiceId /*voice*/) {}
    virtual void Resume(VoiceId /*voice*/) {}
    virtual void SetGain(VoiceId /*voice*/, float /*gain*/) {}
    virtual void SetPitch(VoiceId /*voice*/, float /*pitch*/) {}
    virtual void SetLoop(VoiceId /*voice*/, bool /*loop*/) {}
    virtual void Seek(VoiceId /*voice*/, double /*time*/) {}

    static AudioBackend& Current();
    // The backend stays owned by the caller; nullptr restores the silent one.
    static void Install(AudioBackend* backend);
};

}  // namespace engine
