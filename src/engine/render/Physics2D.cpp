#include "engine/render/Physics2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Collider2D.h"

namespace engine {

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 world, unsigned layerMask) {
    std::vector<Collider2D*> hits;
    for (Collider2D* c : Collider2D::All()) {
        int layer = c->gameObject().Layer();
        if (layer < 0 || layer >= 32 || !((layerMask >> layer) & 1u)) continue;
        if (c->OverlapPoint(world)) hits.push_back(c);
    }
    std::reverse(hits.begin(), hits.end());
    std::stable_sort(hits.begin(), hits.end(), [](Collider2D* a, Collider2D* b) {
        return a->transform().Position().z < b->transform().Position().z;
    });
    return hits;
}

Collider2D* Physics2D::OverlapPoint(Vector2 world, unsigned layerMask) {
    auto hits = OverlapPointAll(world, layerMask);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
