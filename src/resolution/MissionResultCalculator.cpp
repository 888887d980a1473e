#include "resolution/MissionResultCalculator.h"

#include "base/RunState.h"
#include "base/actions/ActionData.h"

int MissionResultCalculator::MissionRisk_OLD(const ActionData& action,
                                             DistrictData::DistrictKey district) {
    RunState* run = RunState::Current();
    return action.mission_risk + (run ? run->DistrictThreatLevel(district) : 0);
}
