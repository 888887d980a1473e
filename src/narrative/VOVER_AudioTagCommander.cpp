/*
 * Turns a score tag into an emitter parameter in two steps. Command sorts the tag by the word it
 * contains and works out a number, by table lookup for layers and the outro, or by parsing the
 * rest of the tag for heartbeat and chorus. SetValue then finds the emitter, translates the
 * command into a parameter name and sets it. Both log a warning and return false when a step
 * fails. lastCommand keeps the kind found by the latest Command call even if that call then
 * failed, and is NONE after an unknown tag.
 */
#include "narrative/VOVER_AudioTagCommander.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/TextTools.h"

namespace {

using C = VOVER_FMOD_Const;

std::string_view ParameterOf(VOVER_AudioTagCommander::FmodCommand command) {
    using Command = VOVER_AudioTagCommander::FmodCommand;
    switch (command) {
        case Command::Layer:
            return C::Sb_Layer;
        case Command::ChorusIn:
            return C::Sb_ChorusIn;
        case Command::HeartBeat:
            return C::Sb_HeartBeat;
        default:
            return {};
    }
}

// The search resumes at the place of the cut, because erasing pulls the rest of the text there.
// The word must not be empty, or the loop would never end. Cutting fmHb from fmHb0.5 leaves 0.5.
std::string Without(std::string text, std::string_view word) {
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at))
        text.erase(at, word.size());
    return text;
}

}  // namespace

VOVER_AudioTagCommander::VOVER_AudioTagCommander() {
    // The outro sits between the eighth and the ninth layer.
    for (int layer = 1; layer <= 8; ++layer)
        FMOD_ValueMap[std::string(C::Ink_Layer) + std::to_string(layer)] =
            static_cast<float>(layer - 1);
    // fmLa8 maps to 7 and the outro takes 8, so from fmLa9 on the number in the tag and the value
    // agree.
    FMOD_ValueMap[std::string(C::Ink_Outro)] = 8;
    FMOD_ValueMap["fmLa9"] = 9;
    FMOD_ValueMap["fmLa10"] = 10;
}

float VOVER_AudioTagCommander::LayerValue(const std::string& tag) const {
    const float value = GetFMODValue(tag);
    engine::Log::Info("Audio\t" + std::to_string(FMOD_ValueMap.size()) + " layer values; " + tag +
                      " is " + engine::TextTools::FormatFloat(value));
    return value;
}

bool VOVER_AudioTagCommander::Command(const std::string& tag) {
    lastCommand = FmodCommand::NONE;
    float value = 0;
    if (tag.find(C::Ink_Layer) != std::string::npos) {
        engine::Log::Info("Audio\tLayer tag " + tag);
        lastCommand = FmodCommand::Layer;
        // The whole tag is the lookup key: fmLa3 gives 2, while a tag with other text around the
        // word finds no entry and gives 0, the same value as fmLa1.
        value = LayerValue(tag);
    } else if (tag.find(C::Ink_Ch3HeartBeat) != std::string::npos ||
               tag.find(C::Ink_Ch3ChorusIn) != std::string::npos) {
        const bool heartBeat = tag.find(C::Ink_Ch3HeartBeat) != std::string::npos;
        lastCommand = heartBeat ? FmodCommand::HeartBeat : FmodCommand::ChorusIn;
        const std::string rest = Without(tag, heartBeat ? C::Ink_Ch3HeartBeat : C::Ink_Ch3ChorusIn);
        const auto number = engine::TextTools::ParseFloat(rest);
        if (!number) {
            engine::Log::Warning("Audio\tUnreadable Value(" + rest + ") for " +
                                 engine::Enum<FmodCommand>::Name(lastCommand) + "\n\t" +
                                 gameObject().Name());
            return false;
        }
        value = *number;
    } else if (tag.find(C::Ink_Outro) != std::string::npos) {
        lastCommand = FmodCommand::Layer;
        value = LayerValue(tag);
    } else {
        engine::Log::Warning("Audio\tUndefined audio tag " + tag + "\n\t" + gameObject().Name());
        return false;
    }
    return SetValue(lastCommand, value);
}

bool VOVER_AudioTagCommander::SetValue(FmodCommand command, float value) {
    // Looked up on first use and kept; an emitter assigned beforehand is used instead of the
    // object's own.
    if (!myEmitter) myEmitter = gameObject().GetComponent<engine::StudioEventEmitter>();
    engine::StudioEventEmitter* emitter = myEmitter.Get();
    if (!emitter) {
        engine::Log::Warning("Audio\tNo Emitter defined on " + gameObject().Name() + "\n");
        return false;
    }
    const std::string_view parameter = ParameterOf(command);
    if (parameter.empty()) {
        engine::Log::Warning("Audio\tUndefined for " + engine::Enum<FmodCommand>::Name(command) +
                             "\n\t" + gameObject().Name());
        return false;
    }
    emitter->SetParameter(std::string(parameter), value);
    return true;
}

float VOVER_AudioTagCommander::GetFMODValue(const std::string& key) const {
    auto found = FMOD_ValueMap.find(key);
    return found == FMOD_ValueMap.end() ? 0.0f : found->second;
}
