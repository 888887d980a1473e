#pragma once

#include "base/keys/CameraDistance.h"
#include "engine/core/Enum.h"

// Where the results scene's camera looks for one action.
class Mission_CameraController {
public:
    using Distance = keys::CameraDistance;
};
