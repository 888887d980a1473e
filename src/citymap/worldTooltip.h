#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/ItemData.h"
#include "base/keys/DistrictKey.h"
#include "citymap/MapTooltip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "interface/Tooltip.h"

namespace engine {
class VectorImage;
}

// A hook on a world object of the map that stands for a card: a district's area for the
// district card, or a figure for the general card. The district hooks know their area's
// outline, so the pointer finds the district it rests on without colliders of their own that
// would stand in front of the markers.
class worldTooltip : public engine::Behaviour {
public:
    MapTooltip::Type tooltipType = MapTooltip::Type::District;
    keys::DistrictKey district = keys::DistrictKey::MITTE;
    std::vector<ItemData::ItemKey> connectedItems;
    Tooltip::Map mapElement = Tooltip::Map::SAmember;
    bool active = true;
    bool setConnected = false;
    // The area's outline in the object's own coordinates, and its picture for the card.
    std::vector<engine::Vector2> outline;
    std::shared_ptr<engine::VectorImage> picture;

    // Sets the switch and the object's 2D box collider, when it has one.
    void Active(bool on);
    void PointerEnter();
    void PointerExit();
    // The items the district's shown actions produce, by their localised names.
    void CheckItems();
    // Fills and requests the district card for this hook.
    void ShowCard();
    bool Contains(engine::Vector2 world) const;

    // The switched-on district hook whose outline holds the world point, or none.
    static worldTooltip* DistrictAt(engine::Vector2 world);
    // The first closed outline of an SVG picture (its "M x y L x y ... Z" path), in world units
    // about the centre of the picture's viewBox; empty when the picture has none.
    static std::vector<engine::Vector2> OutlineOf(std::string_view svg, float pixelsPerUnit);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
