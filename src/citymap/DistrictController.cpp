#include "citymap/DistrictController.h"

#include <algorithm>
#include <set>
#include <string>

#include "base/RunState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

std::string KeyName(DistrictData::DistrictKey key) {
    return std::string(engine::Enum<DistrictData::DistrictKey>::Name(key));
}

}  // namespace

void DistrictController::Awake() {
    districtDatas.clear();
    for (DistrictData::DistrictKey key : engine::Enum<DistrictData::DistrictKey>::Values()) {
        DistrictThreatChangeData record;
        record.districtKey = key;
        districtDatas.push_back(record);
    }
}

DistrictController* DistrictController::Current() {
    RunState* run = RunState::Current();
    return run ? run->RunObject().GetComponent<DistrictController>() : nullptr;
}

int DistrictController::GetDistrictThreatLevel(DistrictData::DistrictKey districtKey) const {
    for (const DistrictThreatChangeData& record : districtDatas)
        if (record.districtKey == districtKey) return record.currentThreatLevel;
    return 0;
}

DistrictThreatChangeData* DistrictController::FindRecord(DistrictData::DistrictKey districtKey) {
    for (DistrictThreatChangeData& record : districtDatas)
        if (record.districtKey == districtKey) return &record;
    return nullptr;
}

void DistrictController::ReduceAllDistrictThreats(int decreaseBy, bool considerThreatIncrease) {
    for (DistrictThreatChangeData& record : districtDatas) {
        if (considerThreatIncrease && record.threatIncreasedThisWeek) continue;
        record.currentThreatLevel = std::max(record.currentThreatLevel - decreaseBy, 0);
    }
}

void DistrictController::IncreaseAllDistricThreats(int increaseBy) {
    for (DistrictThreatChangeData& record : districtDatas)
        record.IncreaseDistrictThreat(increaseBy);
}

void DistrictController::ResetThreatIncreasedThisWeek() {
    for (DistrictThreatChangeData& record : districtDatas) record.threatIncreasedThisWeek = false;
}

void DistrictController::RegisterOnMap(DistrictData& district) {
    districtsOnMap[district.districtKey] = engine::Ref<DistrictData>(&district);
}

void DistrictController::UnregisterFromMap(const DistrictData& district) {
    auto it = districtsOnMap.find(district.districtKey);
    if (it != districtsOnMap.end() && (!it->second || it->second.Get() == &district))
        districtsOnMap.erase(it);
}

void DistrictController::TakeLoadedRecords(std::vector<DistrictThreatChangeData> loaded) {
    std::vector<DistrictThreatChangeData> kept;
    std::set<DistrictData::DistrictKey> seen;
    for (DistrictThreatChangeData& record : loaded) {
        if (!seen.insert(record.districtKey).second) {
            engine::Log::Warning("District\tSave repeats district " + KeyName(record.districtKey) +
                                 "; the first record is kept\n");
            continue;
        }
        int clamped =
            std::clamp(record.currentThreatLevel, 0, GameSystemData::MAX_DistrictThreatLevel);
        if (clamped != record.currentThreatLevel) {
            engine::Log::Warning("District\tSave holds threat " +
                                 std::to_string(record.currentThreatLevel) + " for " +
                                 KeyName(record.districtKey) + "; it reads " +
                                 std::to_string(clamped) + "\n");
            record.currentThreatLevel = clamped;
        }
        kept.push_back(record);
    }
    for (DistrictData::DistrictKey key : engine::Enum<DistrictData::DistrictKey>::Values()) {
        if (seen.count(key)) continue;
        engine::Log::Warning("District\tSave lacks district " + KeyName(key) +
                             "; it starts at threat 0\n");
        DistrictThreatChangeData record;
        record.districtKey = key;
        kept.push_back(record);
    }
    districtDatas = std::move(kept);
}
