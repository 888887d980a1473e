#pragma once

#include "engine/core/Enum.h"

// The list the debug menu shows.
#define DEBUG_MENUE_CHOOSE_VALUES(X) \
    X(Chapter, 0) X(Historical, 1) X(Member, 2) X(Player, 3) X(Week, 4) X(LeaderAndRecreational, 5)
ENGINE_ENUM(DebugMenueChoose, int, DEBUG_MENUE_CHOOSE_VALUES)
