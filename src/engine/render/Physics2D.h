#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    // Every enabled collider containing the world point on a layer in the mask, the one drawn
    // in front (nearest z toward the camera, then the latest enabled) first.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 world, unsigned layerMask = ~0u);
    static Collider2D* OverlapPoint(Vector2 world, unsigned layerMask = ~0u);
};

}  // namespace engine
