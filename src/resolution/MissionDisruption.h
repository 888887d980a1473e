#pragma once

#include "engine/core/Enum.h"
#include "base/keys/DisruptionResult.h"


// What a disruption did to the mission or its victim.
class MissionDisruption {
public:
    using Result = keys::DisruptionResult;
};
