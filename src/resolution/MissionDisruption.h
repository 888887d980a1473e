#pragma once

#include "engine/core/Enum.h"

#define DISRUPTION_RESULT_VALUES(X) \
    X(NOPROBLEM, 0) X(ARRESTED, 1) X(FAIL, 2) X(INJURED, 3) X(KILLED, 4) X(SEEN, 5)

// What a disruption did to the mission or its victim.
class MissionDisruption {
public:
    ENGINE_NESTED_ENUM(Result, int, DISRUPTION_RESULT_VALUES)
};
