#pragma once

#include "base/GameSystemData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// Puts a changed building on the map from a week of one chapter on; the chapter scene is built
// anew each week, so the change holds to the chapter's end.
class CM_SwitchBuildingMesh : public engine::Behaviour {
public:
    using Chapter = GameSystemData::Chapter;

    engine::Ref<engine::GameObject> currentBuilding;
    engine::Ref<engine::GameObject> buildingToSwitchTo;
    Chapter chapterToSwitchFrom = Chapter::Chapter1;
    int weekFromWhichBuildingShouldBeSwitched = 0;
    bool switchBuilding = false;

    // Shows the new building when the chapter and week call for it; otherwise changes nothing.
    void ApplySwitch(Chapter chapter, int week);

protected:
    void Start() override;
};
