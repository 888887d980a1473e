#include "citymap/MapCards.h"

#include "citymap/ActionMarkerTooltip.h"
#include "citymap/LocationMarkerTooltip.h"
#include "citymap/MapTooltip.h"

namespace MapCards {

void Build(engine::GameObject& canvas) {
    ActionMarkerTooltip::Build(canvas);
    LocationMarkerTooltip::Build(canvas);
    MapTooltip::Build(canvas);
}

}  // namespace MapCards
