#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

class ActionObject;

// Orders the week's missions so the results camera takes a short route that starts near it:
// the farthest pair gives the first and the last stop, the nearer of the two to the camera
// first, and the others fill in between, each next to the stop it follows or precedes.
class MissionsCameraPathSort {
public:
    // From where the results camera stands now (the origin, logged, without a camera).
    static std::vector<ActionObject*> SortActions(std::span<ActionObject* const> actions);
    static std::vector<ActionObject*> SortActions(std::span<ActionObject* const> actions,
                                                  engine::Vector3 cameraPosition);
};
