#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The four sub-menu panels of the headquarters, as set on the scene.
class SubMenuDisplayController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> newsDisplay;
    engine::Ref<engine::GameObject> campaignDisplay;
    engine::Ref<engine::GameObject> actionsDisplay;
    engine::Ref<engine::GameObject> groupDisplay;
};
