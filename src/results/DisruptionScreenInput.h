#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class MissionDisruption;
class MissionDisruptionView;

// The number keys of the disruption pop-up: 1 plays enforce, 2 hide, 3 flee, each through its
// card as a click would. Tab and Enter reach the cards as buttons.
class DisruptionScreenInput : public engine::Behaviour {
public:
    engine::Ref<MissionDisruption> disruption;
    engine::Ref<MissionDisruptionView> view;

protected:
    void Update() override;
};
