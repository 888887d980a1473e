#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiRoles.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

Canvas* Graphic::canvas() const {
    Canvas* c = GetComponentInParent<Canvas>();
    return c ? c->RootCanvas() : nullptr;
}

bool Graphic::Raycast(Vector2 screen, const Camera* camera) const {
    RectTransform* rt = rectTransform();
    if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(*rt, screen, camera))
        return false;
    for (const GameObject* o = &gameObject(); o; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            unsigned roles = UiRoles::Of(*c);
            if (!(roles & (UiRoles::kRaycastFilter | UiRoles::kRectMask))) continue;
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (!b || !b->Enabled()) continue;
            if (auto* f = dynamic_cast<IRaycastFilter*>(c.get());
                f && !f->IsRaycastLocationValid(screen, camera))
                return false;
            if (auto* m = dynamic_cast<RectMask2D*>(c.get());
                m && o != &gameObject() && !m->Contains(screen, camera))
                return false;
        }
        if (!o->Parent()) break;
    }
    return true;
}

void Graphic::SetTintSource(Selectable* source) { tintSource_ = source; }

Color Graphic::DrawnColor(const UiDrawContext& context) const {
    return DrawnColor(context, color_);
}

Color Graphic::DrawnColor(const UiDrawContext& context, Color c) const {
    if (Selectable* s = tintSource_.Get()) {
        Color t = s->CurrentTint();
        c = {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
    }
    c.a *= rendererAlpha_ * context.groupAlpha;
    return c;
}

}  // namespace engine
