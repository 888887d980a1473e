#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/StudioEventEmitter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"

#define VOVER_FMOD_COMMAND_VALUES(X) X(NONE, 0) X(Layer, 1) X(ChorusIn, 2) X(HeartBeat, 3)

// The tag words of the score commands and the middleware parameters they set.
struct VOVER_FMOD_Const {
    static constexpr std::string_view InkHeader = "fm";
    static constexpr std::string_view Ink_Layer = "fmLa";
    static constexpr std::string_view Ink_Ch3HeartBeat = "fmHb";
    static constexpr std::string_view Ink_Ch3ChorusIn = "fmCi";
    static constexpr std::string_view Ink_Outro = "fmOt";
    static constexpr std::string_view Sb_Layer = "Int";
    static constexpr std::string_view Sb_ChorusIn = "Ch3_ChorusIn";
    static constexpr std::string_view Sb_HeartBeat = "CH3_HeartBeat";
};

// Turns the score tags of a narrative script into parameter values of the event emitter on
// its own object: the layer, the chorus and the heartbeat of the scene's music. Decimal values
// are always read with a '.', whatever the device's number format, so a script plays the same
// everywhere.
class VOVER_AudioTagCommander : public engine::Behaviour {
public:
    ENGINE_NESTED_ENUM(FmodCommand, int, VOVER_FMOD_COMMAND_VALUES)

    engine::Ref<engine::StudioEventEmitter> myEmitter;
    std::map<std::string, float> FMOD_ValueMap;
    FmodCommand lastCommand = FmodCommand::NONE;

    VOVER_AudioTagCommander();

    bool Command(const std::string& tag);
    bool SetValue(FmodCommand command, float value);
    float GetFMODValue(const std::string& key) const;

private:
    float LayerValue(const std::string& tag) const;
};

using VOVER_FMODCommander = VOVER_AudioTagCommander;
