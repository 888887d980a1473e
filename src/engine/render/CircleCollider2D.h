#pragma once

#include "engine/render/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }
    Bounds GetBounds() const override;

protected:
    bool ContainsLocal(Vector2 local) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
