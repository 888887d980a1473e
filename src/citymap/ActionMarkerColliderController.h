#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class CM_ActionMarker;

// Sits on a child's touch area so that the pointer on it counts as the pointer on its marker.
class ActionMarkerColliderController : public engine::Behaviour {
public:
    engine::Ref<CM_ActionMarker> ActionMarker;
};
