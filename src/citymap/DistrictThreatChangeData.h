#pragma once

#include <algorithm>

#include "citymap/DistrictData.h"

// The threat of one district, saved with the run.
struct DistrictThreatChangeData {
    static constexpr int kMaxThreatLevel = 3;

    DistrictData::DistrictKey districtKey = DistrictData::DistrictKey::WEDDING;
    int currentThreatLevel = 0;
    bool threatIncreasedThisWeek = false;

    // Raised by at most the highest level, and marked as raised this week.
    void IncreaseDistrictThreat(int threatIncrease) {
        currentThreatLevel = std::min(currentThreatLevel + threatIncrease, kMaxThreatLevel);
        threatIncreasedThisWeek = true;
    }

    template <class V>
    void Fields(V& v) {
        v("districtKey", districtKey);
        v("currentThreatLevel", currentThreatLevel);
        v("threatIncreasedThisWeek", threatIncreasedThisWeek);
    }
};
