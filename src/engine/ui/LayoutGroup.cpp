#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRoles.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (const auto& child : gameObject().Children()) {
        if (!child->ActiveSelf()) continue;
        auto* rt = UiRoles::As<RectTransform>(&child->transform(), UiRoles::kRectTransform);
        if (!rt) continue;
        bool ignored = false;
        for (const auto& c : child->Components())
            if (auto* e = UiRoles::As<LayoutElement>(c.get(), UiRoles::kLayoutElement);
                e && e->Enabled())
                ignored = e->IgnoreLayout();
        if (ignored) continue;
        out.push_back(rt);
    }
    return out;
}

void LayoutGroup::Place(RectTransform& child, int axis, float inset, float size) {
    Vector2 amin = child.AnchorMin(), amax = child.AnchorMax(), d = child.SizeDelta(),
            p = child.AnchoredPosition();
    Vector2 pivot = child.Pivot();
    if (axis == 0) {
        amin.x = amax.x = 0;
        d.x = size;
        p.x = inset + size * pivot.x;
    } else {
        amin.y = amax.y = 1;
        d.y = size;
        p.y = -inset - size * (1 - pivot.y);
    }
    child.SetAnchors(amin, amax);
    child.SetSizeDelta(d);
    child.SetAnchoredPosition(p);
}

}  // namespace engine
