#pragma once

#include <vector>

#include "engine/render/Collider2D.h"

namespace engine {

// A closed outline (any simple polygon, convex or not) in local space.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& Points() const { return points_; }
    void SetPoints(std::vector<Vector2> points) { points_ = std::move(points); }
    Bounds GetBounds() const override;

protected:
    bool ContainsLocal(Vector2 local) const override;

private:
    std::vector<Vector2> points_{{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
};

}  // namespace engine
