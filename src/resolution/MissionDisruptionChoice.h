#pragma once

#include "engine/core/Enum.h"

#define DISRUPTION_CHOICE_TYPE_VALUES(X) \
    X(NONE, 0) X(FLEE, 1) X(HIDE, 2) X(ENFORCE, 3) X(CONVINCE, 4) X(BRIBE, 5) X(THREATEN, 6)

// The player's answer to a disruption.
class MissionDisruptionChoice {
public:
    ENGINE_NESTED_ENUM(Type, int, DISRUPTION_CHOICE_TYPE_VALUES)
};
