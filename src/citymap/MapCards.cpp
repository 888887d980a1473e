#include "citymap/MapCards.h"

#include "citymap/ActionMarkerTooltip.h"

namespace MapCards {

void Build(engine::GameObject& canvas) { ActionMarkerTooltip::Build(canvas); }

}  // namespace MapCards
