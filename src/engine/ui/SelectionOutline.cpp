#include "engine/ui/SelectionOutline.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {
namespace {

constexpr float kGap = 2;
constexpr float kDarkWidth = 2;
constexpr float kBrightWidth = 4;
constexpr Color kDark{0.05f, 0.05f, 0.06f, 1};
// Light enough to stand 3:1 off the darkest and the most saturated controls; the dark line
// does the same on the light cards, where a light blue alone would fade.
constexpr Color kBright{0.45f, 0.80f, 1.f, 1};
// Washed over the control itself, so the selection also shows where the eye rests, on the
// control, and not only around it.
constexpr Color kTint{0.45f, 0.80f, 1.f, 0.35f};

void Box(DrawList& list, float x0, float y0, float x1, float y1, Color color) {
    const Vector2 corners[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    list.AddQuad(nullptr, {x1 - x0, y1 - y0}, corners, {0, 0, 1, 1}, color);
}

// The band between r grown by from and r grown by to.
void Ring(DrawList& list, const Rect& r, float from, float to, Color color) {
    const float ix0 = r.xMin() - from, iy0 = r.yMin() - from, ix1 = r.xMax() + from,
                iy1 = r.yMax() + from;
    const float ox0 = r.xMin() - to, oy0 = r.yMin() - to, ox1 = r.xMax() + to, oy1 = r.yMax() + to;
    Box(list, ox0, iy1, ox1, oy1, color);
    Box(list, ox0, oy0, ox1, iy0, color);
    Box(list, ox0, iy0, ix0, iy1, color);
    Box(list, ix1, iy0, ox1, iy1, color);
}

}  // namespace

void SelectionOutline::Draw(const RectTransform& rect, const UiDrawContext& context, float scale) {
    Vector3 world[4];
    rect.GetWorldCorners(world);
    Vector2 lo = context.ToScreen(world[0]), hi = lo;
    for (const Vector3& w : world) {
        Vector2 s = context.ToScreen(w);
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    const Rect r{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    if (r.width <= 0 || r.height <= 0) return;
    const float unit = std::max(scale, 0.5f);
    const float dark = kGap + kDarkWidth;
    Box(context.list, r.xMin(), r.yMin(), r.xMax(), r.yMax(), kTint);
    Ring(context.list, r, kGap * unit, dark * unit, kDark);
    Ring(context.list, r, dark * unit, (dark + kBrightWidth) * unit, kBright);
}

}  // namespace engine
