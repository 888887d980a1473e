#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/MobileCloudSavegame.h"

// The cloud slot's data: every place of the load menu, in place order.
class MobileCloudSavegameContainer {
public:
    std::vector<MobileCloudSavegame> cloudSavegames;
    // Each record's own YAML as the upload made it; never written or read.
    std::vector<std::string> cloudSaves;

    template <class V>
    void Fields(V& v) {
        v("cloudSavegames", cloudSavegames);
    }

    std::string Serialize();
    bool HoldsASave() const;
    static std::optional<MobileCloudSavegameContainer> Read(std::string_view bytes);
    // Checks every save first; only when all are sound are they written into the current
    // profile, and only once all are written do the other local saves go. The index is then
    // rebuilt from the files. False, with nothing local lost, when a save is damaged or a file
    // could not be written.
    bool GenerateFiles();
};
