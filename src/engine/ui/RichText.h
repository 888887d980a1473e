#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

// A character of a text with the markup applied to it.
struct StyledCharacter {
    char32_t character = 0;
    int sourceIndex = 0;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
    std::optional<float> size;
    int linkIndex = -1;
};

struct ParsedText {
    std::vector<StyledCharacter> characters;
    std::vector<std::string> linkIds;
};

// Decodes UTF-8 and, when rich, the markup <b> <i> <color=#RRGGBB[AA]> (also <#RRGGBB> and a
// few colour names) <size=N> <link=ID> (ID optionally quoted) with their closing tags. Tags it
// does not know stay in the text as written. Bad UTF-8 bytes become U+FFFD.
class RichText {
public:
    static ParsedText Parse(std::string_view text, bool rich);
    static std::optional<Color> ParseColor(std::string_view value);
    // Code points of UTF-8 text, and back.
    static std::u32string Decode(std::string_view utf8);
    static std::string Encode(std::u32string_view text);
};

}  // namespace engine
