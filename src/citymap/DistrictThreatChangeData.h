#pragma once

#include "citymap/DistrictData.h"

// The threat of one district, saved with the run.
struct DistrictThreatChangeData {
    DistrictData::DistrictKey districtKey = DistrictData::DistrictKey::WEDDING;
    int currentThreatLevel = 0;
    bool threatIncreasedThisWeek = false;

    template <class V>
    void Fields(V& v) {
        v("districtKey", districtKey);
        v("currentThreatLevel", currentThreatLevel);
        v("threatIncreasedThisWeek", threatIncreasedThisWeek);
    }
};
