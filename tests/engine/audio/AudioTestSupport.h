#pragma once

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

inline std::string TestAsset(const std::string& name) {
    const char* root = std::getenv("GAME_SOURCE_DIR");
    return std::string(root ? root : ".") + "/tests/assets/" + name;
}

// Stands in for the window backend and keeps what the engine told it, voice by voice.
class FakeAudioBackend : public engine::AudioBackend {
public:
    struct Voice {
        std::string clip;
        float gain = 0;
        bool playing = false;
    };
    std::map<engine::VoiceId, Voice> voices;
    std::vector<std::string> calls;

    FakeAudioBackend() { Install(this); }
    ~FakeAudioBackend() override { Install(nullptr); }

    void Start(engine::VoiceId id, const engine::AudioClip& clip,
               const engine::VoiceSettings& s) override {
        voices[id] = {clip.Name(), s.gain, true};
        calls.push_back("Start " + clip.Name());
    }
    void Stop(engine::VoiceId id) override {
        voices[id].playing = false;
        calls.push_back("Stop " + voices[id].clip);
    }
    void SetGain(engine::VoiceId id, float gain) override { voices[id].gain = gain; }

    std::vector<float> GainsOf(const std::string& clip) const {
        std::vector<float> gains;
        for (auto& [id, v] : voices)
            if (v.clip == clip && v.playing) gains.push_back(v.gain);
        return gains;
    }
};
