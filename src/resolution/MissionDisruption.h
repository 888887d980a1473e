#pragma once

#include "base/keys/DisruptionResult.h"
#include "engine/core/Enum.h"

// What a disruption did to the mission or its victim.
class MissionDisruption {
public:
    using Result = keys::DisruptionResult;
};
