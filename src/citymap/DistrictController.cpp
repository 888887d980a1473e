#include "citymap/DistrictController.h"

#include <algorithm>

void DistrictController::Awake() {
    districtDatas.clear();
    for (DistrictData::DistrictKey key : engine::Enum<DistrictData::DistrictKey>::Values()) {
        DistrictThreatChangeData record;
        record.districtKey = key;
        districtDatas.push_back(record);
    }
}

int DistrictController::GetDistrictThreatLevel(DistrictData::DistrictKey districtKey) const {
    for (const DistrictThreatChangeData& record : districtDatas)
        if (record.districtKey == districtKey) return record.currentThreatLevel;
    return 0;
}

void DistrictController::ReduceAllDistrictThreats(int decreaseBy, bool considerThreatIncrease) {
    for (DistrictThreatChangeData& record : districtDatas) {
        if (considerThreatIncrease && record.threatIncreasedThisWeek) continue;
        record.currentThreatLevel = std::max(record.currentThreatLevel - decreaseBy, 0);
    }
}

void DistrictController::ResetThreatIncreasedThisWeek() {
    for (DistrictThreatChangeData& record : districtDatas) record.threatIncreasedThisWeek = false;
}
