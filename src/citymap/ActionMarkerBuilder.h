#pragma once

#include <vector>

#include "base/GameSystemData.h"
#include "citymap/MarkerPlacement.h"

namespace engine {
class GameObject;
}
class CM_ActionMarker;

// Puts a chapter's action markers on its map from the placement, each with its whole object
// tree: pin, icon slot, skill hints, busy and unlocked icons, lifetime badge, two touch areas
// and the camera focus and head points. The markers come up inactive-safe: every reference is
// wired before the first one wakes.
namespace ActionMarkerBuilder {

// Builds under `parent` and returns the markers in placement order. The chapter's rows
// (`chapterRows`) without a marker are logged, as are entries the placement cannot use.
std::vector<CM_ActionMarker*> Build(engine::GameObject& parent, const MarkerPlacement& placement,
                                    std::string_view placementName,
                                    const std::vector<keys::ActionKey>& chapterRows = {});
// The keys of the chapter's action table, in table order.
std::vector<keys::ActionKey> ChapterRows(GameSystemData::Chapter chapter);
std::vector<CM_ActionMarker*> BuildChapter(engine::GameObject& parent,
                                           GameSystemData::Chapter chapter);

}  // namespace ActionMarkerBuilder
