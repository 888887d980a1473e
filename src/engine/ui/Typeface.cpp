#include "engine/ui/Typeface.h"

namespace engine {

Typeface::Typeface(std::string name, FontFile regular)
    : name_(std::move(name)), regular_(std::move(regular)) {}

void Typeface::SetStyleFile(GlyphStyle style, FontFile file) {
    switch (style) {
        case GlyphStyle::Bold:
            bold_ = std::move(file);
            break;
        case GlyphStyle::Italic:
            italic_ = std::move(file);
            break;
        case GlyphStyle::BoldItalic:
            boldItalic_ = std::move(file);
            break;
        case GlyphStyle::Normal:
            regular_ = std::move(file);
            break;
    }
}

const FontFile& Typeface::FileFor(GlyphStyle style, GlyphStyle& synthesised) const {
    synthesised = GlyphStyle::Normal;
    switch (style) {
        case GlyphStyle::Normal:
            return regular_;
        case GlyphStyle::Bold:
            if (!bold_.path.empty()) return bold_;
            synthesised = GlyphStyle::Bold;
            return regular_;
        case GlyphStyle::Italic:
            if (!italic_.path.empty()) return italic_;
            synthesised = GlyphStyle::Italic;
            return regular_;
        case GlyphStyle::BoldItalic:
            if (!boldItalic_.path.empty()) return boldItalic_;
            if (!bold_.path.empty()) {
                synthesised = GlyphStyle::Italic;
                return bold_;
            }
            synthesised = GlyphStyle::BoldItalic;
            return regular_;
    }
    return regular_;
}

}  // namespace engine
