#pragma once

#include "engine/core/Enum.h"

// clang-format off
#define LOCATION_MARKER_STATUS_VALUES(X) \
    X(Title, 0) X(Description, 1) X(Active, 2) X(Inactive, 3) X(InNeed, 4)
// clang-format on
namespace keys {
ENGINE_ENUM(LocationStatus, int, LOCATION_MARKER_STATUS_VALUES)
}  // namespace keys

#define LOCATION_MARKER_TYPE_VALUES(X) X(NONE, 0) X(Hideout, 1) X(Workshop, 2) X(HQ, 3)
namespace keys {
ENGINE_ENUM(LocationType, int, LOCATION_MARKER_TYPE_VALUES)
}  // namespace keys
