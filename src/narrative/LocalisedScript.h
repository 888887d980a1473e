#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/TextAsset.h"

namespace engine::ink {
class Story;
}

// The one rule every narrative owner applies: a script's variant for the current language
// is the resource named script + "_" + language abbreviation; without one, the default
// script plays. Owners pass the abbreviation when a localisation manager runs, none otherwise.
class LocalisedScript {
public:
    // `scriptPath` is the resource path of the default script ("MemberEvents/x").
    static std::shared_ptr<engine::TextAsset> Find(
        std::string_view scriptPath, const std::shared_ptr<engine::TextAsset>& defaultScript,
        const std::optional<std::string>& abbreviation);
    static std::unique_ptr<engine::ink::Story> BuildStory(
        std::string_view scriptPath, const std::shared_ptr<engine::TextAsset>& defaultScript,
        const std::optional<std::string>& abbreviation);
};
