#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRoles.h"

namespace engine {
namespace {

// Only subtrees with a layout component below them need visiting; the rest is left alone.
bool Pass(GameObject& object, int axis) {
    if (!object.ActiveSelf()) return false;
    bool any = false;
    for (const auto& c : object.Components()) {
        if (auto* f = UiRoles::As<ContentSizeFitter>(c.get(), UiRoles::kFitter);
            f && f->Enabled()) {
            f->SetLayout(axis);
            any = true;
        }
    }
    for (const auto& c : object.Components()) {
        if (auto* g = UiRoles::As<LayoutGroup>(c.get(), UiRoles::kLayoutGroup); g && g->Enabled()) {
            g->SetLayout(axis);
            any = true;
        }
    }
    for (const auto& child : object.Children()) any = Pass(*child, axis) || any;
    return any;
}

}  // namespace

void LayoutRebuilder::Rebuild(RectTransform& root) {
    Pass(root.gameObject(), 0);
    Pass(root.gameObject(), 1);
}

}  // namespace engine
