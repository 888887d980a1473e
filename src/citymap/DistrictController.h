#pragma once

#include <vector>

#include "citymap/DistrictData.h"
#include "citymap/DistrictThreatChangeData.h"
#include "engine/core/Behaviour.h"

// Keeps the threat of every district for the whole run; the central controller reaches it as
// `districtController`, and a loaded save replaces the records wholesale.
class DistrictController : public engine::Behaviour {
public:
    std::vector<DistrictThreatChangeData> districtDatas;

    // 0 for a district without a record.
    int GetDistrictThreatLevel(DistrictData::DistrictKey districtKey) const;
    void ReduceAllDistrictThreats(int decreaseBy, bool considerThreatIncrease);
    void ResetThreatIncreasedThisWeek();

protected:
    // The records are made as soon as the component exists, not on its first frame, so a save
    // loaded in the same frame is not overwritten by fresh records afterwards.
    void Awake() override;
};
