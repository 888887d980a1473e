#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

Color Blend(Color a, Color b, float t) {
    return {Mathf::Lerp(a.r, b.r, t), Mathf::Lerp(a.g, b.g, t), Mathf::Lerp(a.b, b.b, t),
            Mathf::Lerp(a.a, b.a, t)};
}

}  // namespace

void LineRenderer::SetPositionCount(int count) { points_.resize(count < 0 ? 0 : count); }

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return {};
    return points_[index];
}

void LineRenderer::SetPosition(int index, Vector3 point) {
    if (index >= 0 && index < PositionCount()) points_[index] = point;
}

Vector3 LineRenderer::World(int index) const {
    return useWorldSpace_ ? points_[index] : transform().TransformPoint(points_[index]);
}

Bounds LineRenderer::GetBounds() const {
    if (points_.empty()) return {transform().Position(), {}};
    Bounds b{World(0), {}};
    for (int i = 1; i < PositionCount(); ++i) b.Encapsulate(World(i));
    float w = std::max(startWidth_, endWidth_) / 2;
    b.extents += Vector3{w, w, 0};
    return b;
}

void LineRenderer::Emit(DrawList& list, const Camera* camera) const {
    int n = PositionCount();
    if (n < 2) return;
    int segments = loop_ ? n : n - 1;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    vertices.reserve(segments * 4);
    indices.reserve(segments * 6);
    auto toScreen = [&](Vector3 w) {
        return camera ? Vector2(camera->WorldToScreenPoint(w)) : Vector2(w);
    };
    float pixelsPerUnit = 1;
    if (camera)
        pixelsPerUnit =
            camera->PixelRect().height / (2 * std::max(1e-6f, camera->OrthographicSize()));
    for (int s = 0; s < segments; ++s) {
        int i0 = s, i1 = (s + 1) % n;
        float t0 = static_cast<float>(s) / segments, t1 = static_cast<float>(s + 1) / segments;
        Vector2 a = toScreen(World(i0)), b = toScreen(World(i1));
        Vector2 d = b - a;
        float len = d.Magnitude();
        if (len <= 0) continue;
        Vector2 normal{-d.y / len, d.x / len};
        float w0 = Mathf::Lerp(startWidth_, endWidth_, t0) * pixelsPerUnit / 2;
        float w1 = Mathf::Lerp(startWidth_, endWidth_, t1) * pixelsPerUnit / 2;
        Color c0 = Blend(startColor_, endColor_, t0), c1 = Blend(startColor_, endColor_, t1);
        int base = static_cast<int>(vertices.size());
        vertices.push_back({a - normal * w0, {}, c0});
        vertices.push_back({a + normal * w0, {}, c0});
        vertices.push_back({b + normal * w1, {}, c1});
        vertices.push_back({b - normal * w1, {}, c1});
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
    }
    list.AddTriangles(nullptr, {}, vertices, indices);
}

}  // namespace engine
