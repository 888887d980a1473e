#include "engine/render/CircleCollider2D.h"

namespace engine {

bool CircleCollider2D::ContainsLocal(Vector2 local) const {
    return local.x * local.x + local.y * local.y <= radius_ * radius_;
}

Bounds CircleCollider2D::GetBounds() const {
    Vector2 r{radius_, radius_};
    return BoundsOfLocalBox(Offset() - r, Offset() + r);
}

}  // namespace engine
