#pragma once

#include "engine/core/Enum.h"

// The player's answer to a disruption.
// clang-format off
#define DISRUPTION_CHOICE_TYPE_VALUES(X) \
    X(NONE, 0) X(FLEE, 1) X(HIDE, 2) X(ENFORCE, 3) X(CONVINCE, 4) X(BRIBE, 5) X(THREATEN, 6)
// clang-format on
namespace keys {
ENGINE_ENUM(DisruptionChoice, int, DISRUPTION_CHOICE_TYPE_VALUES)
}  // namespace keys
