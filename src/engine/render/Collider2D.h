#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Bounds.h"

namespace engine {

// A flat touch area of a world object; the event system finds what lies under the pointer
// through these. Shapes are in the object's local space, so they move, turn and scale with it.
class Collider2D : public Behaviour {
public:
    ~Collider2D() override;
    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }

    bool OverlapPoint(Vector2 world) const;
    virtual Bounds GetBounds() const = 0;

    // Enabled colliders on active objects, in enabling order.
    static std::vector<Collider2D*> All();

protected:
    virtual bool ContainsLocal(Vector2 local) const = 0;
    Bounds BoundsOfLocalBox(Vector2 min, Vector2 max) const;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 offset_;
    bool isTrigger_ = false;
};

}  // namespace engine
