#include "citymap/CM_SwitchBuildingMesh.h"

#include "base/RunState.h"
#include "engine/core/GameObject.h"

void CM_SwitchBuildingMesh::ApplySwitch(Chapter chapter, int week) {
    if (!switchBuilding || chapter != chapterToSwitchFrom ||
        week < weekFromWhichBuildingShouldBeSwitched)
        return;
    engine::GameObject* replacement = buildingToSwitchTo.Get();
    if (!replacement) return;
    replacement->SetActive(true);
    if (engine::GameObject* current = currentBuilding.Get()) current->SetActive(false);
}

void CM_SwitchBuildingMesh::Start() {
    if (RunState* run = RunState::Current()) ApplySwitch(run->Chapter(), run->week);
}
