#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioCapture.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/StudioBus.h"
#include "engine/core/Behaviour.h"

namespace engine {

struct StudioEventDescription;
struct StudioLayer;

// Plays one middleware event on its object: every layer clip of the event starts together,
// routed through the event's bus; named parameters decide which layers are heard. Parameter
// values live on the emitter, so they can be set before Play and survive a Stop.
class StudioEventEmitter : public Behaviour {
public:
    StudioEventEmitter();
    ~StudioEventEmitter() override;

    const std::string& EventPath() const { return eventPath_; }
    void SetEvent(std::string path);

    void Play();
    void Stop();
    bool IsPlaying() const;

    // False (with a warning) for a parameter the event does not have; values are clamped to
    // the parameter's range.
    bool SetParameter(std::string_view name, float value);
    bool GetParameter(std::string_view name, float& value) const;
    float GetParameter(std::string_view name) const;

    // The gain a layer's clip gets now (0 for a layer muted by its parameter or not playing).
    float LayerGain(std::string_view clip) const;

protected:
    void OnDisable() override;
    void Update() override;

private:
    struct LayerVoice {
        std::unique_ptr<AudioVoice> voice;
        size_t layer;
    };

    const StudioEventDescription* Description() const;
    float GainOf(const StudioLayer& layer) const;
    void Refresh();
    void Record(AudioRecordKind kind, const std::string& clip) const;

    std::string eventPath_;
    std::map<std::string, float, std::less<>> parameters_;
    std::vector<LayerVoice> voices_;
    std::shared_ptr<StudioBus> bus_;
};

}  // namespace engine
