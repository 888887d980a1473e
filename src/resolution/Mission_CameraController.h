#pragma once

#include "engine/core/Enum.h"
#include "base/keys/CameraDistance.h"


// Where the results scene's camera looks for one action.
class Mission_CameraController {
public:
    using Distance = keys::CameraDistance;
};
