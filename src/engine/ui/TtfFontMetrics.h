#pragma once

#include <memory>

#include "engine/ui/FontMetrics.h"

namespace engine {

// Font metrics from SDL2_ttf, with the opened faces and measured glyphs cached.
class TtfFontMetrics : public FontMetrics {
public:
    TtfFontMetrics();
    ~TtfFontMetrics() override;

    GlyphMetrics Glyph(const FontFile& file, int pixelSize, GlyphStyle synthesised,
                       char32_t codepoint) override;
    LineMetrics Line(const FontFile& file, int pixelSize, GlyphStyle synthesised) override;
    float Kerning(const FontFile& file, int pixelSize, GlyphStyle synthesised, char32_t previous,
                  char32_t next) override;
    bool CanOpen(const FontFile& file) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
