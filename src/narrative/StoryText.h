#pragma once

#include <string>

// Text as the runners take it from a story: a line or a choice without the blanks and line
// ends the script leaves around it.
namespace StoryText {

inline std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace StoryText
