#pragma once

#include "engine/core/Enum.h"

// What a disruption did to the mission or its victim.
// clang-format off
#define DISRUPTION_RESULT_VALUES(X) \
    X(NOPROBLEM, 0) X(ARRESTED, 1) X(FAIL, 2) X(INJURED, 3) X(KILLED, 4) X(SEEN, 5)
// clang-format on
namespace keys {
ENGINE_ENUM(DisruptionResult, int, DISRUPTION_RESULT_VALUES)
}  // namespace keys
