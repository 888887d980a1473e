#pragma once

#include "engine/core/Enum.h"

// How far the results scene's camera stands from one action.
// clang-format off
#define CAMERA_DISTANCE_VALUES(X) \
    X(Current, 0) X(Default, 1) X(Near, 2) X(Medium, 3) X(Far, 4) X(Specific, 5)
// clang-format on
namespace keys {
ENGINE_ENUM(CameraDistance, int, CAMERA_DISTANCE_VALUES)
}  // namespace keys
