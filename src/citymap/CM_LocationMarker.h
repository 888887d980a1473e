#pragma once

#include <string>

#include "base/keys/DistrictKey.h"
#include "base/keys/LocationMarker.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"

class CM_ActionMarker;

// A special place on the city map; type and status key its messages ("Place_<Type>_<Status>").
// A rented hideout or workshop stands where the action marker that rented it stood.
class CM_LocationMarker : public engine::Behaviour {
public:
    using StatusElement = keys::LocationStatus;
    using Type = keys::LocationType;

    Type type{};
    keys::DistrictKey district = keys::DistrictKey::MITTE;
    engine::Ref<CM_ActionMarker> generatingActionMarker;

    // Takes the place, district and name of the marker that made it.
    void Initialise(CM_ActionMarker& generating, Type markerType);
};
