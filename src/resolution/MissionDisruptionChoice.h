#pragma once

#include "engine/core/Enum.h"
#include "base/keys/DisruptionChoice.h"


// The player's answer to a disruption.
class MissionDisruptionChoice {
public:
    using Type = keys::DisruptionChoice;
};
