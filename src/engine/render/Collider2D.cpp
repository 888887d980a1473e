#include "engine/render/Collider2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

std::vector<Collider2D*>& Registry() {
    static std::vector<Collider2D*> all;
    return all;
}

}  // namespace

Collider2D::~Collider2D() { std::erase(Registry(), this); }

void Collider2D::OnEnable() { Registry().push_back(this); }

void Collider2D::OnDisable() { std::erase(Registry(), this); }

std::vector<Collider2D*> Collider2D::All() {
    std::vector<Collider2D*> out;
    for (Collider2D* c : Registry())
        if (c->IsActiveAndEnabled()) out.push_back(c);
    return out;
}

bool Collider2D::OverlapPoint(Vector2 world) const {
    Vector3 local =
        transform().InverseTransformPoint(Vector3(world.x, world.y, transform().Position().z));
    return ContainsLocal(Vector2(local.x, local.y) - offset_);
}

Bounds Collider2D::BoundsOfLocalBox(Vector2 min, Vector2 max) const {
    const Vector3 corners[4] = {{min.x, min.y}, {min.x, max.y}, {max.x, max.y}, {max.x, min.y}};
    Bounds b{transform().TransformPoint(corners[0]), {}};
    for (const Vector3& c : corners) b.Encapsulate(transform().TransformPoint(c));
    return b;
}

}  // namespace engine
