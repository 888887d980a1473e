#include "citymap/MapPresentation.h"

#include "citymap/ActionMarkerChainVisualiser.h"
#include "citymap/ActionMarkerLayout.h"
#include "citymap/CM_ParticleSpawner.h"
#include "citymap/MapPortraitController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace {

// Above the map's districts, scenery and marks, and above the chain's lines.
constexpr int kMarkerOrders = 200;

}  // namespace

namespace MapPresentation {

void Build(engine::GameObject& markers, engine::RectTransform& mapInterface, int groupSlots) {
    for (ActionMarkerHeadRotator* head :
         markers.GetComponentsInChildren<ActionMarkerHeadRotator>(true))
        head->FixRotation();
    auto* order = markers.AddComponent<ActionMarkerDrawOrderFix>();
    order->baseOrder = kMarkerOrders;
    order->LayOut();
    engine::GameObject::Create("ActionChain", &markers)
        ->AddComponent<ActionMarkerChainVisualiser>();
    engine::GameObject::Create("ParticleSpawner", &markers)->AddComponent<CM_ParticleSpawner>();
    engine::RectTransform* portraits =
        engine::RectTransform::CreateObject("MapPortraits", &mapInterface.gameObject());
    portraits->SetAnchors({0, 0}, {1, 1});
    portraits->SetSizeDelta({0, 0});
    // Below the map's buttons, so a frame never covers the way back or the week's end.
    portraits->transform().SetSiblingIndex(0);
    portraits->gameObject().AddComponent<MapPortraitController>()->CreateSlots(groupSlots);
}

}  // namespace MapPresentation
