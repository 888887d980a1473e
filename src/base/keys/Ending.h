#pragma once

#include "engine/core/Enum.h"

// clang-format off
#define EPILOGUE_ENDING_VALUES(X)                                               \
    X(Continue, 0)                                                              \
    X(GameOver_LowMorale, 1) X(GameOver_Failure, 2) X(GameOver_PlayerArrest, 3) \
        X(GameEnd_Outro, 4)
// clang-format on
namespace keys {
ENGINE_ENUM(Ending, int, EPILOGUE_ENDING_VALUES)
}  // namespace keys
