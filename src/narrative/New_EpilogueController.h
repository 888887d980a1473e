#pragma once

#include "engine/core/Enum.h"

#define EPILOGUE_ENDING_VALUES(X) \
    X(Continue, 0) X(GameOver_LowMorale, 1) X(GameOver_Failure, 2) X(GameOver_PlayerArrest, 3) X(GameEnd_Outro, 4)

// How a chapter or the run ended; the epilogue scene reads it to know how to go on.
class New_EpilogueController {
public:
    ENGINE_NESTED_ENUM(Ending, int, EPILOGUE_ENDING_VALUES)
};
