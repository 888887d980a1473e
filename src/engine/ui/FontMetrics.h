#pragma once

#include "engine/render/DrawList.h"

namespace engine {

struct GlyphMetrics {
    float advance = 0;
    bool provided = false;
};

struct LineMetrics {
    float ascent = 0;
    float descent = 0;  // negative: below the baseline
    float lineSkip = 0;
};

// Glyph and line measurements of a font file at a pixel size. The one implementation reads
// them from SDL2_ttf, which the window's text renderer draws with, so layouts match.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual GlyphMetrics Glyph(const FontFile& file, int pixelSize, GlyphStyle synthesised,
                               char32_t codepoint) = 0;
    virtual LineMetrics Line(const FontFile& file, int pixelSize, GlyphStyle synthesised) = 0;
    virtual float Kerning(const FontFile& file, int pixelSize, GlyphStyle synthesised,
                          char32_t previous, char32_t next) = 0;
    virtual bool CanOpen(const FontFile& file) = 0;

    static FontMetrics& Current();
};

}  // namespace engine
