#pragma once

#include "base/keys/DisruptionChoice.h"
#include "engine/core/Enum.h"

// The player's answer to a disruption.
class MissionDisruptionChoice {
public:
    using Type = keys::DisruptionChoice;
};
