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

// The older views' setting of a story's text: a blank after every stop, comma and colon (two
// where the script already had one), and "??" as a line break.
inline std::string Spaced(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '?' && i + 1 < text.size() && text[i + 1] == '?') {
            out += '\n';
            ++i;
            continue;
        }
        out += text[i];
        if (text[i] == '.' || text[i] == ',' || text[i] == ':') out += ' ';
    }
    return out;
}

}  // namespace StoryText
