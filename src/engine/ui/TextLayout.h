#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextInfo.h"
#include "engine/ui/Typeface.h"

namespace engine {

enum class TextOverflow { Overflow, Truncate };

struct TextSettings {
    const Typeface* font = nullptr;
    float fontSize = 36;
    GlyphStyle style = GlyphStyle::Normal;
    Color color;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrapping = true;
    TextOverflow overflow = TextOverflow::Overflow;
    bool richText = true;
    float lineSpacing = 1;
};

// Lays a text out in a box: lines broken at spaces (and between CJK characters) when wrapping,
// aligned, measured with the font metrics. A wrapped text whose widest word is wider than the
// box is laid out smaller, down to 0.6 of its size, so that the word fits whole; only past
// that does the word break. The box is in local units, y up.
class TextLayout {
public:
    static TextInfo Layout(std::string_view text, const TextSettings& settings, Rect box);
};

}  // namespace engine
