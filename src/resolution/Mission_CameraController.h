#pragma once

#include "engine/core/Enum.h"

#define CAMERA_DISTANCE_VALUES(X) X(Current, 0) X(Default, 1) X(Near, 2) X(Medium, 3) X(Far, 4) X(Specific, 5)

// Where the results scene's camera looks for one action.
class Mission_CameraController {
public:
    ENGINE_NESTED_ENUM(Distance, int, CAMERA_DISTANCE_VALUES)
};
