#pragma once

#include "engine/core/Enum.h"

#define ITEM_MODIFIER_VALUES(X) X(SUCCESS, 0) X(REWARD, 1) X(RISK, 2) X(SAVINGTHROW, 3)

// Selects one of an item's four effects on a mission.
class MissionResultCalculator {
public:
    ENGINE_NESTED_ENUM(ItemModifier, int, ITEM_MODIFIER_VALUES)
};
