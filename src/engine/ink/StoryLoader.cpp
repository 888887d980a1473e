#include "engine/ink/StoryLoader.h"

#include "engine/ink/ContentBuilder.h"

namespace engine::ink {

std::string StoryLoader::Load(std::string_view json, StoryContent& content) {
    try {
        // Rough shares of a compiled story's bytes, so the tables grow without reallocating.
        content.instructions.reserve(json.size() / 9);
        content.constants.reserve(json.size() / 30);
        content.containers.reserve(json.size() / 100);
        content.texts.reserve(json.size() / 60);
        ContentBuilder builder(content);
        const bool parsed = nlohmann::json::sax_parse(json.begin(), json.end(), &builder);
        if (!parsed)
            return builder.Error().empty() ? std::string("Malformed story JSON") : builder.Error();
        return builder.Finish();
    } catch (const std::exception& e) {
        return std::string("Could not load story: ") + e.what();
    }
}

}  // namespace engine::ink
