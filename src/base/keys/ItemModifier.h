#pragma once

#include "engine/core/Enum.h"

// Selects one of an item's four effects on a mission.
#define ITEM_MODIFIER_VALUES(X) X(SUCCESS, 0) X(REWARD, 1) X(RISK, 2) X(SAVINGTHROW, 3)
namespace keys {
ENGINE_ENUM(ItemModifier, int, ITEM_MODIFIER_VALUES)
}  // namespace keys
