#include "narrative/LocalisedScript.h"

#include "engine/core/Log.h"
#include "engine/ink/Story.h"
#include "engine/io/Resources.h"

std::shared_ptr<engine::TextAsset> LocalisedScript::Find(
    std::string_view scriptPath, const std::shared_ptr<engine::TextAsset>& defaultScript,
    const std::optional<std::string>& abbreviation) {
    // The default script is the English one.
    if (!abbreviation || *abbreviation == "en") return defaultScript;
    const std::string localised = std::string(scriptPath) + "_" + *abbreviation;
    if (engine::Resources::Exists<engine::TextAsset>(localised))
        if (auto found = engine::Resources::Load<engine::TextAsset>(localised)) return found;
    engine::Log::Info("LOCA: Couldn't find " + localised + ", using " + std::string(scriptPath) +
                      " instead.");
    return defaultScript;
}

std::unique_ptr<engine::ink::Story> LocalisedScript::BuildStory(
    std::string_view scriptPath, const std::shared_ptr<engine::TextAsset>& defaultScript,
    const std::optional<std::string>& abbreviation) {
    auto script = Find(scriptPath, defaultScript, abbreviation);
    if (!script) {
        engine::Log::Error("No script " + std::string(scriptPath) + " to build a story from");
        return nullptr;
    }
    return engine::ink::Story::FromJson(script->Text());
}
