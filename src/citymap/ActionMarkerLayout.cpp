/*
 * Sets draw orders and depths for the markers below one object, and places a marker's hint on a
 * circle. LayOut walks the markers in child order and finds each renderer's order by its object's
 * name through OrderOf, so renaming a part takes it out of the layout.
 */
#include "citymap/ActionMarkerLayout.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "citymap/CM_ActionMarker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace {

using Fix = ActionMarkerDrawOrderFix;

// Depth of a marker's third child per position: -0.6 for the first marker, -1.2 for the second.
constexpr float kDepthStep = -0.6f;
constexpr float kOutlineDepth = -0.5f;
constexpr float kLifetimeDepth = -1.0f;
constexpr float kFinalDepthMargin = -6.7f;

// Without offset the order is the same for every marker, which keeps circles and pins below all
// icons.
struct Band {
    std::string_view name;
    int order;
    bool offset;
};
// Order 7 is left free for the text canvas. The offset orders run from 2 to 13, so with a band of
// 14 the second marker starts at 16, above the first one's top. A new order has to stay within
// that span.
constexpr std::array kBands{
    Band{Fix::MAP_CIRCLE, -1, false},
    Band{Fix::PIN, 0, false},
    Band{Fix::ICON_BG, 2, true},
    Band{Fix::ICON_OUTLINE, 3, true},
    Band{Fix::ICON, 4, true},
    Band{Fix::LIFETIME_BG, 5, true},
    Band{Fix::LIFETIME_OUTLINE, 6, true},
    Band{Fix::EXCLAMATION_MARK, 8, true},
    Band{Fix::PROGRESS, 9, true},
    Band{Fix::BUSY, 10, true},
    Band{Fix::HINT_BG, 11, true},
    Band{Fix::HINT_1, 12, true},
    Band{Fix::HINT_2, 13, true},
};

void SetDepth(engine::Transform& t, float z) {
    const engine::Vector3 p = t.LocalPosition();
    t.SetLocalPosition({p.x, p.y, z});
}

}  // namespace

// For example, HINT_2 at index 1 gives 13 + 14 = 27, while PIN gives 0 at any index.
std::optional<int> ActionMarkerDrawOrderFix::OrderOf(std::string_view name, int index) {
    for (const Band& band : kBands)
        if (band.name == name) return band.order + (band.offset ? kBand * index : 0);
    return std::nullopt;
}

// With two markers the logged depth is -0.6 * 3 - 6.7 = -8.5.
void ActionMarkerDrawOrderFix::FixIt() {
    LayOut();
    const size_t count = GetComponentsInChildren<CM_ActionMarker>(true).size();
    engine::Log::Error("Final Z: " + std::to_string(kDepthStep * static_cast<float>(count + 1) +
                                                    kFinalDepthMargin));
}

void ActionMarkerDrawOrderFix::LayOut() {
    std::vector<CM_ActionMarker*> markers = GetComponentsInChildren<CM_ActionMarker>(true);
    for (size_t n = 0; n < markers.size(); ++n) {
        const int i = static_cast<int>(n);
        engine::GameObject& marker = markers[n]->gameObject();
        if (marker.transform().ChildCount() > 2)
            SetDepth(*marker.transform().GetChild(2), kDepthStep * static_cast<float>(i + 1));
        for (engine::Renderer* renderer : marker.GetComponentsInChildren<engine::Renderer>(true)) {
            const std::string& name = renderer->gameObject().Name();
            if (std::optional<int> order = OrderOf(name, i))
                renderer->SetSortingOrder(baseOrder + *order);
            if (name == ICON_OUTLINE) SetDepth(renderer->transform(), kOutlineDepth);
            if (name == LIFETIME_BG) SetDepth(renderer->transform(), kLifetimeDepth);
        }
        // The marker's texts are drawn by their own canvases; the first is the icon's label.
        if (auto* text = marker.GetComponentInChildren<engine::Canvas>(true))
            text->SetSortingOrder(baseOrder + kFirstText + kBand * i);
    }
}

// With no rotation and a y scale of 1 the hint lands at (0, 3); turned by 90 degrees it lands at
// (-3, 0). The z is set to 0, so a depth given to that child earlier is lost.
void ActionMarkerHeadRotator::FixRotation() {
    engine::Transform* parent = transform().Parent();
    if (!parent || parent->ChildCount() < 3) return;
    const float angle = (transform().LocalRotation() + 90) * 3.14159265f / 180;
    const float radius = 3 * transform().LocalScale().y;
    parent->GetChild(2)->SetLocalPosition({radius * std::cos(angle), radius * std::sin(angle), 0});
}
