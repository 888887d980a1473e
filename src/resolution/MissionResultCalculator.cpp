#include "resolution/MissionResultCalculator.h"

#include "citymap/DistrictController.h"
#include "game/DataController.h"
#include "game/actions/ActionData.h"

int MissionResultCalculator::MissionRisk_OLD(const ActionData& action, DistrictData::DistrictKey district) {
    DataController* controller = DataController::instance.Get();
    DistrictController* districts = controller ? controller->districtController.Get() : nullptr;
    return action.mission_risk + (districts ? districts->GetDistrictThreatLevel(district) : 0);
}
