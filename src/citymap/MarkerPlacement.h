#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/GameSystemData.h"
#include "base/actions/ActionKey.h"
#include "base/keys/DistrictKey.h"

// Where a chapter's map puts each action marker: "tuning/<scene>_Markers.yaml". Keys and
// districts are read as text so that one wrong entry is logged and skipped, not the file.
struct MarkerPlacementEntry {
    std::string key;
    std::string district;
    float x = 0;
    float y = 0;
    std::vector<std::string> unlocks;
    // Negative keeps the action table's support threshold.
    int supportToUnlock = -1;

    template <class V>
    void Fields(V& v) {
        v("key", key);
        v("district", district);
        v("x", x);
        v("y", y);
        v("unlocks", unlocks);
        v("supportToUnlock", supportToUnlock);
    }
};

struct MarkerPlacement {
    std::vector<MarkerPlacementEntry> markers;

    template <class V>
    void Fields(V& v) {
        v("markers", markers);
    }

    // One entry checked: its key and district as the enumerations spell them.
    struct Checked {
        keys::ActionKey key = keys::ActionKey::NONE;
        keys::DistrictKey district = keys::DistrictKey::MITTE;
        const MarkerPlacementEntry* entry = nullptr;
    };

    static std::string SceneOf(GameSystemData::Chapter chapter);
    static std::optional<MarkerPlacement> FromText(std::string_view text, std::string_view name);
    static std::optional<MarkerPlacement> Load(GameSystemData::Chapter chapter);
    // The entries that name a known key and district, in file order; the rest are logged.
    std::vector<Checked> Check(std::string_view name) const;
};
