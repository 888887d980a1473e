#pragma once

#include "engine/core/Enum.h"

// clang-format off
#define GAME_MESSAGE_LOG_SHIFT_STATE_VALUES(X) \
    X(none, 0) X(removing, 1) X(shiftDown, 2) X(entering, 3)
// clang-format on

// What the log, or one of its lines, is doing right now.
ENGINE_ENUM(GameMessageLogShiftState, int, GAME_MESSAGE_LOG_SHIFT_STATE_VALUES)
