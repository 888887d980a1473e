#include "citymap/CM_LocationMarker.h"

#include "citymap/CM_ActionMarker.h"
#include "citymap/CityMapController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void CM_LocationMarker::Initialise(CM_ActionMarker& generating, Type markerType) {
    generatingActionMarker = engine::Ref<CM_ActionMarker>(&generating);
    if (markerType != Type::NONE) type = markerType;
    district = generating.m_District;
    gameObject().SetName("LocationMarker " + engine::Enum<Type>::Name(type) + "_" +
                         engine::Enum<keys::DistrictKey>::Name(district));
    transform().SetPosition(generating.transform().Position());
    if (type != Type::Hideout) return;
    if (std::optional<HideoutShown> shown = hideOut()) {
        currentStatus = StatusOf(*shown);
        return;
    }
    engine::Log::Warning(engine::Enum<keys::ActionKey>::Name(generating.m_Action) +
                         " called Hideout Location Marker, without Hideout.");
    engine::Destroy(this);
}

CM_LocationMarker::StatusElement CM_LocationMarker::StatusOf(const HideoutShown& hideout) {
    if (hideout.inhabitantCount <= 0)
        return hideout.lostCharacterReminder > 0 ? StatusElement::Inactive
                                                 : StatusElement::Description;
    return hideout.suppliesLow ? StatusElement::InNeed : StatusElement::Active;
}

std::optional<HideoutShown> CM_LocationMarker::hideOut() const {
    if (type != Type::Hideout || !HideoutIn) return std::nullopt;
    return HideoutIn(district);
}

void CM_LocationMarker::PointerEnter() {
    mouseOverActor = true;
    CityMapController* map = CityMapController::instance.Get();
    if (map && (map->newsPaperVisible || map->CheckForOpenMenues())) return;
    Scale(true);
}

void CM_LocationMarker::PointerExit() {
    mouseOverActor = false;
    CityMapController* map = CityMapController::instance.Get();
    if (map && map->menuVisible) return;
    Scale(false);
}

void CM_LocationMarker::Scale(bool enlarged) {
    if (scaled == enlarged) return;
    scaled = enlarged;
    const float step = enlarged ? scaleFactor : -scaleFactor;
    engine::Vector3 scale = transform().LocalScale();
    transform().SetLocalScale({scale.x + step, scale.y + step, scale.z + step});
}
