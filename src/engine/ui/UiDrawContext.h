#pragma once

#include "engine/core/Math.h"

namespace engine {

class Camera;
class DrawList;

// What a graphic needs to draw itself: where to, through which camera (null for an overlay,
// whose world points are screen pixels), and the alpha its canvas groups leave it.
struct UiDrawContext {
    DrawList& list;
    const Camera* camera = nullptr;
    float groupAlpha = 1;

    Vector2 ToScreen(Vector3 world) const;
};

}  // namespace engine
