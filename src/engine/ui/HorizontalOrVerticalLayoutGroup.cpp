#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr int kMin = 0, kPreferred = 1, kFlexible = 2;

}  // namespace

float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, int axis,
                                                 int kind) const {
    if (!control_[axis]) {
        Rect r = child.GetRect();
        float own = axis == 0 ? r.width : r.height;
        if (kind == kFlexible) return expand_[axis] ? 1.f : 0.f;
        return own;
    }
    if (kind == kMin) return LayoutUtility::GetMinSize(child, axis);
    if (kind == kPreferred) return LayoutUtility::GetPreferredSize(child, axis);
    float f = LayoutUtility::GetFlexibleSize(child, axis);
    return expand_[axis] ? std::max(f, 1.f) : f;
}

std::vector<HorizontalOrVerticalLayoutGroup::ChildSizes> HorizontalOrVerticalLayoutGroup::Measure(
    int axis) const {
    std::vector<ChildSizes> out;
    for (RectTransform* c : LayoutChildren())
        out.push_back({c, ChildSize(*c, axis, kMin), ChildSize(*c, axis, kPreferred),
                       ChildSize(*c, axis, kFlexible)});
    return out;
}

float HorizontalOrVerticalLayoutGroup::Total(const std::vector<ChildSizes>& sizes, int axis,
                                             int kind) const {
    float total = 0;
    for (const ChildSizes& c : sizes) {
        float s = kind == kMin ? c.min : kind == kPreferred ? c.preferred : c.flexible;
        total = axis == mainAxis_ ? total + s : std::max(total, s);
    }
    if (axis == mainAxis_ && kind != kFlexible && sizes.size() > 1)
        total += spacing_ * static_cast<float>(sizes.size() - 1);
    return kind == kFlexible ? total : total + PaddingSum(axis);
}

float HorizontalOrVerticalLayoutGroup::MinSize(int axis) const {
    return Total(Measure(axis), axis, kMin);
}
float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const {
    return Total(Measure(axis), axis, kPreferred);
}
float HorizontalOrVerticalLayoutGroup::FlexibleSize(int axis) const {
    return Total(Measure(axis), axis, kFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    RectTransform* self = rectTransform();
    if (!self) return;
    auto sizes = Measure(axis);
    Rect r = self->GetRect();
    float available = (axis == 0 ? r.width : r.height) - PaddingSum(axis);
    float startPad = axis == 0 ? Padding().left : Padding().top;
    Vector2 align = AnchorFractions(ChildAlignment());
    float alignAlong = axis == 0 ? align.x : align.y;
    if (axis != mainAxis_) {
        for (const ChildSizes& c : sizes) {
            float size = c.preferred;
            if (control_[axis])
                size = c.flexible > 0 ? std::max(c.min, available)
                                      : std::clamp(size, c.min, std::max(c.min, available));
            Place(*c.rect, axis, startPad + (available - size) * alignAlong, size);
        }
        return;
    }
    float minTotal = Total(sizes, axis, kMin) - PaddingSum(axis);
    float prefTotal = Total(sizes, axis, kPreferred) - PaddingSum(axis);
    float flexTotal = Total(sizes, axis, kFlexible);
    float used = prefTotal;
    float extraPerFlex = 0, lerp = 1;
    if (control_[axis]) {
        if (available > prefTotal && flexTotal > 0) {
            extraPerFlex = (available - prefTotal) / flexTotal;
            used = available;
        } else if (available < prefTotal) {
            lerp = prefTotal > minTotal
                       ? std::clamp((available - minTotal) / (prefTotal - minTotal), 0.f, 1.f)
                       : 0.f;
            used = std::max(available, minTotal);
        }
    }
    float pos = startPad + std::max(0.f, available - used) * alignAlong;
    for (const ChildSizes& c : sizes) {
        float size = c.preferred;
        if (control_[axis]) size = c.min + (c.preferred - c.min) * lerp + c.flexible * extraPerFlex;
        Place(*c.rect, axis, pos, size);
        pos += size + spacing_;
    }
}

}  // namespace engine
