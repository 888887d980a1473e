#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/keys/DistrictKey.h"
#include "base/keys/LocationMarker.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"

class CM_ActionMarker;
class MemberData;
namespace engine {
class VectorImage;
}

// What the location card shows of a hideout: its supplies and the people hidden in it.
struct HideoutShown {
    float suppliedWeeks = 0;
    std::vector<std::shared_ptr<MemberData>> inhabitants;
    // Sheltered people, counted even when a record no longer resolves to a member.
    int inhabitantCount = 0;
    bool suppliesLow = false;
    int lostCharacterReminder = 0;
};

// A special place on the city map; type and status key its messages ("Place_<Type>_<Status>").
// A rented hideout or workshop stands where the action marker that rented it stood.
class CM_LocationMarker : public engine::Behaviour {
public:
    using StatusElement = keys::LocationStatus;
    using Type = keys::LocationType;

    Type type{};
    keys::DistrictKey district = keys::DistrictKey::MITTE;
    engine::Ref<CM_ActionMarker> generatingActionMarker;
    StatusElement currentStatus = StatusElement::Description;
    // The card's title icon for this place; none keeps the card's own.
    std::shared_ptr<engine::VectorImage> iconTooltipTitle;
    float scaleFactor = 0.2f;
    bool scaled = false;
    bool mouseOverActor = false;

    // The hideout of a district, from the hideouts' owner above the map; none without one.
    static inline std::function<std::optional<HideoutShown>(keys::DistrictKey)> HideoutIn;
    std::optional<HideoutShown> hideOut() const;

    // Takes the place, district and name of the marker that made it.
    void Initialise(CM_ActionMarker& generating, Type markerType);

    // The status a hideout's marker shows for the week it is made in.
    static StatusElement StatusOf(const HideoutShown& hideout);

    // Enlarges the marker while the pointer rests on it, unless a menu or the newspaper is up.
    void PointerEnter();
    void PointerExit();

private:
    void Scale(bool enlarged);
};
