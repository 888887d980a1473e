#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/ItemData.h"
#include "base/MemberData.h"
#include "base/PortraitDataSVG.h"
#include "engine/core/Object.h"
#include "engine/io/VectorImage.h"

class ActionObject;

// One action's computed result, carried from the opening of the results scene to its end;
// the disruptions, the mission events and the value steps change it on the way.
struct MissionOutcome {
    engine::Ref<ActionObject> mission;
    std::string missionDescription;
    // Appended to the description only when no disruption interrupts the mission.
    std::string noInterruptEnd;
    bool missionSuccessful = false;
    ItemData::ItemKey itemKeyOfGained = ItemData::ItemKey::NONE;
    int amountOfGained = 0;
    int amountOfMoraleWon = 0;
    int amountOfXPWon = 0;
    std::vector<PortraitDataSVG> portraits;
    std::vector<std::shared_ptr<MemberData>> memberGainedHeat;
    std::shared_ptr<engine::VectorImage> actionSVG;
    bool interrupted = false;
};
