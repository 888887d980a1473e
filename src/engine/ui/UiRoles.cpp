#include "engine/ui/UiRoles.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

unsigned UiRoles::Of(const Component& component) {
    // Keyed by the type's own record: comparing or hashing type names costs a string walk,
    // and a type whose record is duplicated across libraries is only worked out twice.
    static std::unordered_map<const std::type_info*, unsigned> known;
    const std::type_info* type = &typeid(component);
    if (auto it = known.find(type); it != known.end()) return it->second;
    auto* c = const_cast<Component*>(&component);
    unsigned roles = 0;
    if (dynamic_cast<Graphic*>(c)) roles |= kGraphic;
    if (dynamic_cast<CanvasGroup*>(c)) roles |= kCanvasGroup;
    if (dynamic_cast<LayoutGroup*>(c)) roles |= kLayoutGroup;
    if (dynamic_cast<ContentSizeFitter*>(c)) roles |= kFitter;
    if (dynamic_cast<LayoutElement*>(c)) roles |= kLayoutElement;
    if (dynamic_cast<RectMask2D*>(c)) roles |= kRectMask;
    if (dynamic_cast<IRaycastFilter*>(c)) roles |= kRaycastFilter;
    if (dynamic_cast<RectTransform*>(c)) roles |= kRectTransform;
    if (dynamic_cast<Canvas*>(c)) roles |= kCanvas;
    if (dynamic_cast<Selectable*>(c)) roles |= kSelectable;
    known.emplace(type, roles);
    return roles;
}

}  // namespace engine
