#include "narrative/VOVER_AudioTagCommander.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/TextTools.h"

namespace {

constexpr std::string_view kLayer = "fmLa";
constexpr std::string_view kHeartBeat = "fmHb";
constexpr std::string_view kChorusIn = "fmCi";
constexpr std::string_view kOutro = "fmOt";

const char* ParameterOf(VOVER_AudioTagCommander::FmodCommand command) {
    using C = VOVER_AudioTagCommander::FmodCommand;
    switch (command) {
        case C::Layer:
            return "Int";
        case C::ChorusIn:
            return "Ch3_ChorusIn";
        case C::HeartBeat:
            return "CH3_HeartBeat";
        default:
            return nullptr;
    }
}

}  // namespace

VOVER_AudioTagCommander::VOVER_AudioTagCommander() {
    // The outro sits between the eighth and the ninth layer.
    for (int layer = 1; layer <= 8; ++layer)
        FMOD_ValueMap["fmLa" + std::to_string(layer)] = static_cast<float>(layer - 1);
    FMOD_ValueMap[std::string(kOutro)] = 8;
    FMOD_ValueMap["fmLa9"] = 9;
    FMOD_ValueMap["fmLa10"] = 10;
}

bool VOVER_AudioTagCommander::Command(const std::string& tag) {
    if (tag.find(kLayer) != std::string::npos || tag.find(kOutro) != std::string::npos) {
        auto found = FMOD_ValueMap.find(tag);
        if (found == FMOD_ValueMap.end()) {
            engine::Log::Warning("No layer value for tag " + tag);
            return false;
        }
        return SetValue(FmodCommand::Layer, found->second);
    }
    for (auto [prefix, command] : {std::pair{kHeartBeat, FmodCommand::HeartBeat},
                                   std::pair{kChorusIn, FmodCommand::ChorusIn}}) {
        const size_t at = tag.find(prefix);
        if (at == std::string::npos) continue;
        auto value = engine::TextTools::ParseFloat(tag.substr(at + prefix.size()));
        if (!value) {
            engine::Log::Warning("Unreadable value in tag " + tag);
            return false;
        }
        return SetValue(command, *value);
    }
    engine::Log::Warning("Unknown audio tag " + tag);
    return false;
}

bool VOVER_AudioTagCommander::SetValue(FmodCommand command, float value) {
    lastCommand = command;
    const char* parameter = ParameterOf(command);
    if (!myEmitter) myEmitter = gameObject().GetComponent<engine::StudioEventEmitter>();
    engine::StudioEventEmitter* emitter = myEmitter.Get();
    if (!parameter || !emitter) {
        engine::Log::Warning("No emitter for the audio tag on " + gameObject().Name());
        return false;
    }
    return emitter->SetParameter(parameter, value);
}

float VOVER_AudioTagCommander::GetFMODValue(const std::string& key) const {
    auto found = FMOD_ValueMap.find(key);
    return found == FMOD_ValueMap.end() ? 0.0f : found->second;
}
