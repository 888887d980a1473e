#pragma once

#include <map>
#include <vector>

#include "citymap/DistrictData.h"
#include "citymap/DistrictThreatChangeData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

// Keeps the threat of every district for the whole run; the central controller reaches it as
// `districtController`, and a loaded save replaces the records wholesale.
class DistrictController : public engine::Behaviour {
public:
    std::vector<DistrictThreatChangeData> districtDatas;
    // The district objects of the loaded chapter scene; each leaves when it is destroyed, so
    // next week's scene never finds last week's objects here.
    std::map<DistrictData::DistrictKey, engine::Ref<DistrictData>> districtsOnMap;

    // The controller on the run's object, or none between runs.
    static DistrictController* Current();

    // 0 for a district without a record.
    int GetDistrictThreatLevel(DistrictData::DistrictKey districtKey) const;
    DistrictThreatChangeData* FindRecord(DistrictData::DistrictKey districtKey);
    void ReduceAllDistrictThreats(int decreaseBy, bool considerThreatIncrease);
    void IncreaseAllDistricThreats(int increaseBy);
    void ResetThreatIncreasedThisWeek();

    void RegisterOnMap(DistrictData& district);
    void UnregisterFromMap(const DistrictData& district);

    // A loaded list in place of the records: the first record per district counts, a missing
    // district comes back at level 0 and a level outside 0..3 is clamped, each with a log line.
    void TakeLoadedRecords(std::vector<DistrictThreatChangeData> loaded);

protected:
    // The records are made as soon as the component exists, not on its first frame, so a save
    // loaded in the same frame is not overwritten by fresh records afterwards.
    void Awake() override;
};
