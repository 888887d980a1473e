#pragma once

#include "base/keys/LocationMarker.h"
#include "engine/core/Enum.h"

// A special place on the city map; type and status key its messages ("Place_<Type>_<Status>").
class CM_LocationMarker {
public:
    using StatusElement = keys::LocationStatus;
    using Type = keys::LocationType;
};
