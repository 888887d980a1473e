#include "engine/render/PolygonCollider2D.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

bool PolygonCollider2D::ContainsLocal(Vector2 p) const {
    bool inside = false;
    size_t n = points_.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        Vector2 a = points_[i], b = points_[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

Bounds PolygonCollider2D::GetBounds() const {
    if (points_.empty()) return {transform().Position(), {}};
    Vector2 lo = points_[0], hi = points_[0];
    for (Vector2 p : points_) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return BoundsOfLocalBox(lo + Offset(), hi + Offset());
}

}  // namespace engine
