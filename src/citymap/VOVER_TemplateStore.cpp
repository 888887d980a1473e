/*
 * Makes the map's location markers available as templates that are built by code. The first store
 * to awake claims the singleton and registers one builder per marker name; both builders share one
 * routine and differ only in the picture they pass.
 */
#include "citymap/VOVER_TemplateStore.h"

#include "citymap/CM_LocationMarker.h"
#include "citymap/MarkerPictures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "engine/core/Templates.h"
#include "engine/render/CircleCollider2D.h"
#include "engine/render/VectorRenderer.h"

namespace {

void BuildLocationMarker(engine::GameObject& root, const char* picture) {
    auto* renderer = root.AddComponent<engine::VectorRenderer>();
    // Without a picture the marker is still complete otherwise: it keeps its sorting order, touch
    // circle and marker component.
    if (engine::PicturePtr sign = MarkerPictures::Get(picture)) renderer->SetVectorImage(sign);
    renderer->SetSortingOrder(MarkerPictures::kLocationOrder);
    root.AddComponent<engine::CircleCollider2D>()->SetRadius(MarkerPictures::kTouchRadius);
    root.AddComponent<CM_LocationMarker>();
}

}  // namespace

void VOVER_TemplateStore::RegisterTemplates() {
    // The builder captures nothing, so it does not depend on the store that registered it.
    engine::RegisterTemplate(kHideoutMarker, [](engine::GameObject& root) {
        BuildLocationMarker(root, MarkerPictures::kHideout);
    });
    engine::RegisterTemplate(kWorkshopMarker, [](engine::GameObject& root) {
        BuildLocationMarker(root, MarkerPictures::kWorkshop);
    });
}

void VOVER_TemplateStore::Awake() {
    if (!engine::ClaimSingleton(instance, this, engine::SingletonPolicy::DestroyNewcomerObject))
        return;
    // RegisterTemplates adds both names together, so finding the hideout's name stands for both,
    // and a later store does not register them again.
    if (!engine::HasTemplate(kHideoutMarker)) RegisterTemplates();
}

void VOVER_TemplateStore::OnDestroy() { engine::ReleaseSingleton(instance, this); }
