#include "citymap/MarkerPlacement.h"

#include <set>

#include "base/SceneTuning.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Yaml.h"

std::string MarkerPlacement::SceneOf(GameSystemData::Chapter chapter) {
    const int number = static_cast<int>(chapter) + 1;
    return "Game_Ch0" + std::to_string(number) + "_Markers";
}

std::optional<MarkerPlacement> MarkerPlacement::FromText(std::string_view text,
                                                         std::string_view name) {
    MarkerPlacement placement;
    engine::IoResult read = engine::Yaml::Read(text, placement);
    if (!read) {
        engine::Log::Error("Map\t" + std::string(name) + " does not read (" + read.error +
                           "); the map has no markers");
        return std::nullopt;
    }
    return placement;
}

std::optional<MarkerPlacement> MarkerPlacement::Load(GameSystemData::Chapter chapter) {
    const std::string path = SceneTuning::PathOf(SceneOf(chapter));
    std::optional<std::string> text = engine::Files::ReadText(path);
    if (!text) {
        engine::Log::Error("Map\tNo " + path + "; the map has no markers");
        return std::nullopt;
    }
    return FromText(*text, path);
}

std::vector<MarkerPlacement::Checked> MarkerPlacement::Check(std::string_view name) const {
    std::vector<Checked> checked;
    std::set<keys::ActionKey> seen;
    for (const MarkerPlacementEntry& entry : markers) {
        auto key = engine::Enum<keys::ActionKey>::Parse(entry.key);
        auto district = engine::Enum<keys::DistrictKey>::Parse(entry.district);
        if (!key || *key == keys::ActionKey::NONE) {
            engine::Log::Warning("Map\t" + std::string(name) + ": unknown action key '" +
                                 entry.key + "'; no marker");
            continue;
        }
        if (!district) {
            engine::Log::Warning("Map\t" + std::string(name) + ": unknown district '" +
                                 entry.district + "' for " + entry.key + "; no marker");
            continue;
        }
        if (!seen.insert(*key).second) {
            engine::Log::Warning("Map\t" + std::string(name) + ": " + entry.key +
                                 " is placed twice; the first place counts");
            continue;
        }
        checked.push_back({*key, *district, &entry});
    }
    return checked;
}
