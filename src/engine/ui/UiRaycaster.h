#pragma once

#include <vector>

#include "engine/ui/PointerEventData.h"

namespace engine {

// Everything under a screen point, frontmost first: the interface elements of each canvas (the
// canvas drawn on top first, and within a canvas the element drawn last first), then the world
// objects whose 2D colliders the main camera sees there.
class UiRaycaster {
public:
    static std::vector<RaycastResult> RaycastAll(Vector2 screen);
    // For each point, the interface element in front there (what RaycastAll would list first
    // when it is not a world object), or null: one walk over the canvases for all the points.
    static std::vector<GameObject*> FrontElements(const std::vector<Vector2>& points);
};

}  // namespace engine
