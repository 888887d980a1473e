#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRoles.h"

namespace engine {
namespace {

template <class T>
const T* First(const RectTransform& rect, UiRoles::Role role) {
    for (const auto& c : rect.gameObject().Components())
        if (auto* t = UiRoles::As<T>(c.get(), role)) return t->Enabled() ? t : nullptr;
    return nullptr;
}

const LayoutElement* ElementOf(const RectTransform& rect) {
    return First<LayoutElement>(rect, UiRoles::kLayoutElement);
}
const LayoutGroup* GroupOf(const RectTransform& rect) {
    return First<LayoutGroup>(rect, UiRoles::kLayoutGroup);
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    if (const auto* e = ElementOf(rect)) {
        float v = axis == 0 ? e->MinWidth() : e->MinHeight();
        if (v >= 0) return v;
    }
    if (const auto* g = GroupOf(rect)) return g->MinSize(axis);
    return 0;
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float min = GetMinSize(rect, axis);
    if (const auto* e = ElementOf(rect)) {
        float v = axis == 0 ? e->PreferredWidth() : e->PreferredHeight();
        if (v >= 0) return std::max(min, v);
    }
    if (const auto* g = GroupOf(rect)) return std::max(min, g->PreferredSize(axis));
    float best = 0;
    for (const auto& c : rect.gameObject().Components())
        if (auto* gr = UiRoles::As<Graphic>(c.get(), UiRoles::kGraphic); gr && gr->Enabled())
            best = std::max(best, axis == 0 ? gr->PreferredWidth() : gr->PreferredHeight());
    return std::max(min, best);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    if (const auto* e = ElementOf(rect)) {
        float v = axis == 0 ? e->FlexibleWidth() : e->FlexibleHeight();
        if (v >= 0) return v;
    }
    if (const auto* g = GroupOf(rect)) return std::max(0.f, g->FlexibleSize(axis));
    return 0;
}

}  // namespace engine
