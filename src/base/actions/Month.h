#pragma once

#include "engine/core/Enum.h"

// clang-format off
#define GAME_MONTHS(X)                                                                   \
    X(NONE, 0)                                                                           \
    X(January, 1) X(February, 2) X(March, 3) X(April, 4) X(May, 5) X(June, 6) X(July, 7) \
        X(August, 8) X(September, 9) X(October, 10) X(November, 11) X(December, 12)
// clang-format on

namespace VOVER {
ENGINE_ENUM(Month, int, GAME_MONTHS)
static_assert(engine::kDeclaredCount<Month> == 13);
static_assert(static_cast<int>(Month::December) == 12);
}  // namespace VOVER
