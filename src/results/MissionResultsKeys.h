#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class MissionController;
class MissionControllerDisplay;

// Enter or Space on the results scene: cuts the value steps short while they run, else presses
// the offered next-mission or end-turn button.
class MissionResultsKeys : public engine::Behaviour {
public:
    engine::Ref<MissionController> controller;
    engine::Ref<MissionControllerDisplay> display;

protected:
    void Update() override;
};
