#pragma once

#include "engine/core/Enum.h"

// Which record an achievement's threshold is compared with: the chapter's, the run's or the
// one kept over every run.
// clang-format off
#define ACHIEVEMENT_UNLOCK_TYPE_VALUES(X) X(Chapter, 0) X(Game, 1) X(Overall, 2)
// clang-format on
namespace keys {
ENGINE_ENUM(EAchievementUnlockType, int, ACHIEVEMENT_UNLOCK_TYPE_VALUES)
}  // namespace keys
