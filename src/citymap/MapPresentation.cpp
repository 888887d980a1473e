#include "citymap/MapPresentation.h"

#include "citymap/ActionMarkerChainVisualiser.h"
#include "citymap/MapPortraitCompanions.h"
#include "citymap/MapPortraitController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace MapPresentation {

void Build(engine::GameObject& markers, engine::RectTransform& mapInterface, int groupSlots) {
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
