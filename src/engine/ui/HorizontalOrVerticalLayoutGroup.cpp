#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr int kMin = 0, kPreferred = 1, kFlexible = 2;

}  // namespace

float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, int axis, int kind) const {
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

float HorizontalOrVerticalLayoutGroup::Total(int axis, int kind) const {
    auto children = LayoutChildren();
    float total = 0;
    for (RectTransform* c : children) {
        float s = ChildSize(*c, axis, kind);
        total = axis == mainAxis_ ? total + s : std::max(total, s);
    }
    if (axis == mainAxis_ && kind != kFlexible && children.size() > 1)
        total += spacing_ * static_cast<float>(children.size() - 1);
    return kind == kFlexible ? total : total + PaddingSum(axis);
}

float HorizontalOrVerticalLayoutGroup::MinSize(int axis) const { return Total(axis, kMin); }
float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const { return Total(axis, kPreferred); }
float HorizontalOrVerticalLayoutGroup::FlexibleSize(int axis) const { return Total(axis, kFlexible); }

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    RectTransform* self = rectTransform();
    if (!self) return;
    auto children = LayoutChildren();
    Rect r = self->GetRect();
    float available = (axis == 0 ? r.width : r.height) - PaddingSum(axis);
    float startPad = axis == 0 ? Padding().left : Padding().top;
    Vector2 align = AnchorFractions(ChildAlignment());
    float alignAlong = axis == 0 ? align.x : align.y;
    if (axis != mainAxis_) {
        for (RectTransform* c : children) {
            float size = ChildSize(*c, axis, kPreferred);
            if (control_[axis]) {
                float min = ChildSize(*c, axis, kMin);
                float flex = ChildSize(*c, axis, kFlexible);
                size = flex > 0 ? std::max(min, available) : std::clamp(size, min, std::max(min, available));
            }
            Place(*c, axis, startPad + (available - size) * alignAlong, size);
        }
        return;
    }
    float minTotal = Total(axis, kMin) - PaddingSum(axis);
    float prefTotal = Total(axis, kPreferred) - PaddingSum(axis);
    float flexTotal = Total(axis, kFlexible);
    float used = prefTotal;
    float extraPerFlex = 0, lerp = 1;
    if (control_[axis]) {
        if (available > prefTotal && flexTotal > 0) {
            extraPerFlex = (available - prefTotal) / flexTotal;
            used = available;
        } else if (available < prefTotal) {
            lerp = prefTotal > minTotal ? std::clamp((available - minTotal) / (prefTotal - minTotal), 0.f, 1.f) : 0.f;
            used = std::max(available, minTotal);
        }
    }
    float pos = startPad + std::max(0.f, available - used) * alignAlong;
    for (RectTransform* c : children) {
        float size = ChildSize(*c, axis, kPreferred);
        if (control_[axis]) {
            float min = ChildSize(*c, axis, kMin);
            size = min + (size - min) * lerp + ChildSize(*c, axis, kFlexible) * extraPerFlex;
        }
        Place(*c, axis, pos, size);
        pos += size + spacing_;
    }
}

}  // namespace engine
