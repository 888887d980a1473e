#pragma once

#include <string>
#include <string_view>

#include "engine/ink/StoryContent.h"

namespace engine::ink {

// Compilers older than the current format wrote the same constructs differently: a tag as
// one {"#": text} object rather than text between "#" and "/#" (before 21), and true and false
// as 1 and 0 (before 20). The loader reads both spellings, so every version from the oldest
// on loads through the same code; an older one only earns a warning to recompile.
inline constexpr int kCurrentInkVersion = 21;
inline constexpr int kOldestInkVersion = 18;

// Reads compiled ink JSON into a StoryContent, resolving every path it can up front. Returns
// an empty string on success, otherwise what was wrong with the file.
class StoryLoader {
public:
    static std::string Load(std::string_view json, StoryContent& content);
};

}  // namespace engine::ink
