#pragma once

#include "base/keys/ItemModifier.h"
#include "citymap/DistrictData.h"
#include "engine/core/Enum.h"

// Selects one of an item's four effects on a mission.
class ActionData;

class MissionResultCalculator {
public:
    using ItemModifier = keys::ItemModifier;

    // The row's risk plus the district's current threat level.
    static int MissionRisk_OLD(const ActionData& action, DistrictData::DistrictKey district);
};
