#pragma once

#include <string>
#include <string_view>

#include "engine/ink/StoryContent.h"

namespace engine::ink {

inline constexpr int kSupportedInkVersion = 21;

// Reads compiled ink JSON into a StoryContent, resolving every path it can up front. Returns
// an empty string on success, otherwise what was wrong with the file.
class StoryLoader {
public:
    static std::string Load(std::string_view json, StoryContent& content);
};

}  // namespace engine::ink
