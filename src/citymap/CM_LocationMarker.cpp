#include "citymap/CM_LocationMarker.h"

#include "citymap/CM_ActionMarker.h"
#include "engine/core/GameObject.h"

void CM_LocationMarker::Initialise(CM_ActionMarker& generating, Type markerType) {
    generatingActionMarker = engine::Ref<CM_ActionMarker>(&generating);
    type = markerType;
    district = generating.m_District;
    gameObject().SetName("Location_" + engine::Enum<Type>::Name(markerType) + "_" +
                         engine::Enum<keys::ActionKey>::Name(generating.m_Action));
    transform().SetPosition(generating.transform().Position());
}

std::optional<HideoutShown> CM_LocationMarker::hideOut() const {
    if (type != Type::Hideout || !HideoutIn) return std::nullopt;
    return HideoutIn(district);
}
