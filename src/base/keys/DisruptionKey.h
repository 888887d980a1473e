#pragma once

#include "engine/core/Enum.h"

// What can disrupt a mission; the rows of the disruption table.
// clang-format off
#define DISRUPTION_KEY_VALUES(X)                                                               \
    X(NONE, 0)                                                                                 \
    X(WITNESS, 1) X(SUSPICIOUS, 2) X(SA, 3) X(POLICE, 4) X(ATTACKED, 5) X(SHOT, 6) X(PANIC, 7) \
        X(DISPUTE, 8) X(GESTAPO, 9)
// clang-format on
namespace keys {
ENGINE_ENUM(DisruptionKey, int, DISRUPTION_KEY_VALUES)
}  // namespace keys
