#include "engine/ui/Image.h"

#include <cmath>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

void Image::SetNativeSize() {
    auto* rt = rectTransform();
    if (!rt || !picture_) return;
    Vector2 size = picture_->NativeSize();
    rt->SetAnchors(rt->AnchorMin(), rt->AnchorMin());
    rt->SetSizeDelta(size);
}

float Image::PreferredWidth() const { return picture_ ? picture_->NativeSize().x : 0; }
float Image::PreferredHeight() const { return picture_ ? picture_->NativeSize().y : 0; }

Rect Image::DrawnRect() const {
    auto* rt = rectTransform();
    Rect r = rt ? rt->GetRect() : Rect{};
    if (!preserveAspect_ || !picture_) return r;
    Vector2 n = picture_->NativeSize();
    if (n.x <= 0 || n.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float pictureAspect = n.x / n.y, rectAspect = r.width / r.height;
    Vector2 pivot = rt->Pivot();
    if (pictureAspect > rectAspect) {
        float h = r.width / pictureAspect;
        return {r.x, r.y + (r.height - h) * pivot.y, r.width, h};
    }
    float w = r.height * pictureAspect;
    return {r.x + (r.width - w) * pivot.x, r.y, w, r.height};
}

void Image::Draw(const UiDrawContext& context) const {
    Rect r = DrawnRect();
    Color color = DrawnColor(context);
    if (color.a <= 0 || r.width <= 0 || r.height <= 0) return;
    Rect uv{0, 0, 1, 1};
    if (type_ == Type::Filled && fillMethod_ != FillMethod::Radial360) {
        float f = fillAmount_;
        if (f <= 0) return;
        if (fillMethod_ == FillMethod::Horizontal) {
            float w = r.width * f;
            if (fillOrigin_ == 1) {
                r.x += r.width - w;
                uv.x = 1 - f;
            }
            r.width = w;
            uv.width = f;
        } else {
            float h = r.height * f;
            if (fillOrigin_ == 1) {
                r.y += r.height - h;
            } else {
                uv.y = 1 - f;
            }
            r.height = h;
            uv.height = f;
        }
    }
    const Vector3 local[4] = {
        {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    Vector3 world[4];
    for (int i = 0; i < 4; ++i) world[i] = transform().TransformPoint(local[i]);
    if (type_ == Type::Filled && fillMethod_ == FillMethod::Radial360) {
        DrawRadial(context, world, color);
        return;
    }
    Vector2 screen[4];
    for (int i = 0; i < 4; ++i) screen[i] = context.ToScreen(world[i]);
    Vector2 full{Vector2::Distance(screen[1], screen[2]) / std::max(1e-6f, uv.width),
                 Vector2::Distance(screen[0], screen[1]) / std::max(1e-6f, uv.height)};
    context.list.AddQuad(picture_.get(), full, screen, uv, color);
}

void Image::DrawRadial(const UiDrawContext& context, const Vector3 (&world)[4], Color color) const {
    if (fillAmount_ <= 0) return;
    // A fan around the centre, sampled finely enough to look round at any size.
    constexpr int kSteps = 64;
    Vector2 s[4];
    for (int i = 0; i < 4; ++i) s[i] = context.ToScreen(world[i]);
    Vector2 center = (s[0] + s[2]) * 0.5f;
    Vector2 right = (s[3] - s[0]) * 0.5f, up = (s[1] - s[0]) * 0.5f;
    // Start angle by origin: bottom, right, top, left.
    const float startAngles[4] = {-90, 0, 90, 180};
    float start = startAngles[((fillOrigin_ % 4) + 4) % 4] * Mathf::kDeg2Rad;
    float sweep = fillAmount_ * 2 * Mathf::kPI * (fillClockwise_ ? -1 : 1);
    auto pointAt = [&](float a) {
        float cx = std::cos(a), cy = std::sin(a);
        float k = 1 / std::max(std::fabs(cx), std::fabs(cy));
        return Vector2{cx * k, cy * k};
    };
    std::vector<DrawVertex> v;
    std::vector<int> idx;
    v.push_back({center, {0.5f, 0.5f}, color});
    int steps = std::max(1, static_cast<int>(kSteps * fillAmount_));
    for (int i = 0; i <= steps; ++i) {
        Vector2 p = pointAt(start + sweep * i / steps);
        v.push_back({center + right * p.x + up * p.y, {0.5f + p.x / 2, 0.5f - p.y / 2}, color});
        if (i > 0) {
            idx.push_back(0);
            idx.push_back(i);
            idx.push_back(i + 1);
        }
    }
    Vector2 raster{Vector2::Distance(s[1], s[2]), Vector2::Distance(s[0], s[1])};
    context.list.AddTriangles(picture_.get(), raster, v, idx);
}

}  // namespace engine
