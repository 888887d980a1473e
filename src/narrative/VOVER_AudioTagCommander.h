#pragma once

#include <map>
#include <string>

#include "engine/audio/StudioEventEmitter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"

#define VOVER_FMOD_COMMAND_VALUES(X) X(NONE, 0) X(Layer, 1) X(ChorusIn, 2) X(HeartBeat, 3)

// Turns the score tags of a narrative script into parameter values of the event emitter on
// its own object: the layer, the chorus and the heartbeat of the scene's music.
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
};
