#pragma once

#include "citymap/DistrictData.h"
#include "engine/core/Enum.h"

#define ITEM_MODIFIER_VALUES(X) X(SUCCESS, 0) X(REWARD, 1) X(RISK, 2) X(SAVINGTHROW, 3)

// Selects one of an item's four effects on a mission.
class ActionData;

class MissionResultCalculator {
public:
    ENGINE_NESTED_ENUM(ItemModifier, int, ITEM_MODIFIER_VALUES)

    // The row's risk plus the district's current threat level.
    static int MissionRisk_OLD(const ActionData& action, DistrictData::DistrictKey district);
};
