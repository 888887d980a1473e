#include "engine/audio/StudioEventEmitter.h"

#include <algorithm>

#include "engine/audio/AudioCapture.h"
#include "engine/audio/StudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

StudioEventEmitter::StudioEventEmitter() = default;
StudioEventEmitter::~StudioEventEmitter() = default;

const StudioEventDescription* StudioEventEmitter::Description() const {
    return StudioSystem::GetEvent(eventPath_);
}

void StudioEventEmitter::Record(AudioRecordKind kind, const std::string& clip) const {
    AudioCapture::Write({kind, gameObject().Name(), clip, Time::realtimeAsDouble(), 1, 1});
}

void StudioEventEmitter::SetEvent(std::string path) {
    if (path == eventPath_) return;
    Stop();
    eventPath_ = std::move(path);
    parameters_.clear();
}

void StudioEventEmitter::Play() {
    const StudioEventDescription* event = Description();
    if (!event) {
        Log::Warning("Studio: event " + eventPath_ + " not found on " + gameObject().Name());
        return;
    }
    voices_.clear();
    bus_ = StudioSystem::GetBus(event->bus);
    for (const StudioParameterDescription& p : event->parameters)
        parameters_.try_emplace(p.name, p.defaultValue);
    for (size_t i = 0; i < event->layers.size(); ++i) {
        const StudioLayer& layer = event->layers[i];
        auto clip = StudioSystem::LoadClip(layer.clip);
        if (!clip) continue;
        auto voice = std::make_unique<AudioVoice>();
        voice->Start(clip, 0, 1, layer.loop, GainOf(layer));
        voices_.push_back({std::move(voice), i});
        Record(AudioRecordKind::Play, clip->Name());
    }
}

void StudioEventEmitter::Stop() {
    if (voices_.empty()) return;
    for (auto& v : voices_)
        if (v.voice->CurrentState() != AudioVoice::State::Stopped)
            Record(AudioRecordKind::Stop, v.voice->Clip()->Name());
    voices_.clear();
}

bool StudioEventEmitter::IsPlaying() const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [](const LayerVoice& v) { return v.voice->IsPlaying(); });
}

bool StudioEventEmitter::SetParameter(std::string_view name, float value) {
    const StudioEventDescription* event = Description();
    const StudioParameterDescription* p = event ? event->FindParameter(std::string(name)) : nullptr;
    if (!p) {
        Log::Warning("Studio: event " + eventPath_ + " has no parameter " + std::string(name));
        return false;
    }
    parameters_[std::string(name)] = std::clamp(value, p->minimum, p->maximum);
    Refresh();
    return true;
}

bool StudioEventEmitter::GetParameter(std::string_view name, float& value) const {
    if (auto it = parameters_.find(name); it != parameters_.end()) {
        value = it->second;
        return true;
    }
    const StudioEventDescription* event = Description();
    const StudioParameterDescription* p = event ? event->FindParameter(std::string(name)) : nullptr;
    if (!p) return false;
    value = p->defaultValue;
    return true;
}

float StudioEventEmitter::GetParameter(std::string_view name) const {
    float value = 0;
    GetParameter(name, value);
    return value;
}

float StudioEventEmitter::GainOf(const StudioLayer& layer) const {
    float gain = layer.volume * (bus_ ? bus_->Gain() : 1.f);
    if (layer.parameter.empty()) return gain;
    float value = GetParameter(layer.parameter);
    return value >= layer.from && value <= layer.to ? gain : 0.f;
}

float StudioEventEmitter::LayerGain(std::string_view clip) const {
    const StudioEventDescription* event = Description();
    if (!event) return 0;
    for (const LayerVoice& v : voices_)
        if (v.voice->IsPlaying() && v.voice->Clip()->Name() == clip) return v.voice->Gain();
    return 0;
}

void StudioEventEmitter::Refresh() {
    const StudioEventDescription* event = Description();
    if (!event) return;
    for (LayerVoice& v : voices_)
        if (v.layer < event->layers.size()) v.voice->SetGain(GainOf(event->layers[v.layer]));
}

void StudioEventEmitter::OnDisable() { Stop(); }

void StudioEventEmitter::Update() {
    for (LayerVoice& v : voices_)
        if (v.voice->Settle()) Record(AudioRecordKind::End, v.voice->Clip()->Name());
    std::erase_if(voices_, [](const LayerVoice& v) {
        return v.voice->CurrentState() == AudioVoice::State::Stopped;
    });
    Refresh();
}

}  // namespace engine
