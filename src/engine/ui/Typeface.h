#pragma once

#include <memory>
#include <string>

#include "engine/render/DrawList.h"

namespace engine {

class Typeface;
using TypefacePtr = std::shared_ptr<const Typeface>;

// A typeface: the regular file and, when installed, bold and italic files of the same family.
// Styles without a file of their own are synthesised by the text renderer.
class Typeface {
public:
    Typeface(std::string name, FontFile regular);

    const std::string& Name() const { return name_; }
    const FontFile& Regular() const { return regular_; }
    void SetStyleFile(GlyphStyle style, FontFile file);
    // The file to draw a style from, and what is left to synthesise from it.
    const FontFile& FileFor(GlyphStyle style, GlyphStyle& synthesised) const;
    // Where this typeface has no glyph for a character, text draws it from the fallback (the
    // Latin face falls back to the CJK one, so a Japanese name in a German menu still shows).
    const Typeface* Fallback() const { return fallback_.get(); }
    void SetFallback(TypefacePtr fallback) { fallback_ = std::move(fallback); }
    // Lines are spaced by this typeface's metrics instead of this one's own. The CJK faces
    // carry a line height near 1.45 em where the game's font has 1.16; spaced as the game's
    // font, a screen laid out for one language holds its lines in every other.
    const Typeface* LineSpacing() const { return lineSpacing_ ? lineSpacing_.get() : this; }
    void SetLineSpacing(TypefacePtr from) { lineSpacing_ = std::move(from); }

private:
    std::string name_;
    FontFile regular_;
    FontFile bold_, italic_, boldItalic_;
    TypefacePtr fallback_;
    TypefacePtr lineSpacing_;
};

}  // namespace engine
