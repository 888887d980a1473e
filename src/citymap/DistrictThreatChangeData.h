#pragma once

#include <algorithm>

#include "base/GameSystemData.h"
#include "citymap/DistrictData.h"

// The threat of one district, saved with the run.
struct DistrictThreatChangeData {
    DistrictData::DistrictKey districtKey = DistrictData::DistrictKey::WEDDING;
    int currentThreatLevel = 0;
    bool threatIncreasedThisWeek = false;

    // Any raise flags the district, so it does not ebb at this week's end.
    void IncreaseDistrictThreat(int threatIncrease) {
        threatIncreasedThisWeek = true;
        currentThreatLevel =
            std::min(currentThreatLevel + threatIncrease, GameSystemData::MAX_DistrictThreatLevel);
    }
    void DecreaseDistrictThreat(int threatDecrease) {
        currentThreatLevel = std::max(currentThreatLevel - threatDecrease, 0);
    }

    template <class V>
    void Fields(V& v) {
        v("districtKey", districtKey);
        v("currentThreatLevel", currentThreatLevel);
        v("threatIncreasedThisWeek", threatIncreasedThisWeek);
    }
};
