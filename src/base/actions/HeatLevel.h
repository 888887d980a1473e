#pragma once

#include "engine/core/Enum.h"

// A person's heat in fifths of the individual heat threshold; `any` only appears in tables.
// clang-format off
#define GAME_HEAT_LEVELS(X) \
    X(any, 0) X(very_low, 1) X(low, 2) X(medium, 3) X(high, 4) X(very_high, 5)
// clang-format on

ENGINE_ENUM(HeatLevel, int, GAME_HEAT_LEVELS)
static_assert(engine::kDeclaredCount<HeatLevel> == 6);
static_assert(static_cast<int>(HeatLevel::very_high) == 5);
