#pragma once

#include "engine/core/Enum.h"

#define LOCATION_MARKER_STATUS_VALUES(X) X(Title, 0) X(Description, 1) X(Active, 2) X(Inactive, 3) X(InNeed, 4)
#define LOCATION_MARKER_TYPE_VALUES(X) X(NONE, 0) X(Hideout, 1) X(Workshop, 2) X(HQ, 3)

// A special place on the city map; type and status key its messages ("Place_<Type>_<Status>").
class CM_LocationMarker {
public:
    ENGINE_NESTED_ENUM(StatusElement, int, LOCATION_MARKER_STATUS_VALUES)
    ENGINE_NESTED_ENUM(Type, int, LOCATION_MARKER_TYPE_VALUES)
};
