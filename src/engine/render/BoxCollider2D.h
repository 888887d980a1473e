#pragma once

#include "engine/render/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    Bounds GetBounds() const override;

protected:
    bool ContainsLocal(Vector2 local) const override;

private:
    Vector2 size_{1, 1};
};

}  // namespace engine
