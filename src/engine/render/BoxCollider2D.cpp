#include "engine/render/BoxCollider2D.h"

#include <cmath>

namespace engine {

bool BoxCollider2D::ContainsLocal(Vector2 local) const {
    return std::fabs(local.x) <= size_.x / 2 && std::fabs(local.y) <= size_.y / 2;
}

Bounds BoxCollider2D::GetBounds() const {
    Vector2 half = size_ / 2;
    return BoundsOfLocalBox(Offset() - half, Offset() + half);
}

}  // namespace engine
