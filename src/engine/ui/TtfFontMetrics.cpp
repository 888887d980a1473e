#include "engine/ui/TtfFontMetrics.h"

#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {

struct TtfFontMetrics::Impl {
    using FaceKey = std::tuple<std::string, int, int, int>;
    struct Face {
        TTF_Font* font = nullptr;
        LineMetrics line;
        std::unordered_map<char32_t, GlyphMetrics> glyphs;
    };
    bool initialised = false;
    std::map<FaceKey, Face> faces;
    std::set<std::string> failed;

    Face* Open(const FontFile& file, int pixelSize, GlyphStyle synthesised) {
        if (!initialised) {
            if (TTF_WasInit() == 0 && TTF_Init() != 0) {
                Log::Error(std::string("Font: SDL_ttf did not start: ") + TTF_GetError());
                return nullptr;
            }
            initialised = true;
        }
        if (pixelSize < 1) pixelSize = 1;
        FaceKey key{file.path, file.faceIndex, pixelSize, static_cast<int>(synthesised)};
        auto it = faces.find(key);
        if (it != faces.end()) return it->second.font ? &it->second : nullptr;
        Face face;
        face.font = TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.faceIndex);
        if (!face.font) {
            if (failed.insert(file.path).second)
                Log::Error("Font: cannot open " + file.path + " (" + TTF_GetError() + ")");
        } else {
            int style = TTF_STYLE_NORMAL;
            if (synthesised == GlyphStyle::Bold || synthesised == GlyphStyle::BoldItalic)
                style |= TTF_STYLE_BOLD;
            if (synthesised == GlyphStyle::Italic || synthesised == GlyphStyle::BoldItalic)
                style |= TTF_STYLE_ITALIC;
            TTF_SetFontStyle(face.font, style);
            face.line = {static_cast<float>(TTF_FontAscent(face.font)),
                         static_cast<float>(TTF_FontDescent(face.font)),
                         static_cast<float>(TTF_FontLineSkip(face.font))};
        }
        auto [slot, _] = faces.emplace(key, std::move(face));
        return slot->second.font ? &slot->second : nullptr;
    }
};

TtfFontMetrics::TtfFontMetrics() : impl_(std::make_unique<Impl>()) {}

TtfFontMetrics::~TtfFontMetrics() {
    for (auto& [key, face] : impl_->faces)
        if (face.font) TTF_CloseFont(face.font);
}

GlyphMetrics TtfFontMetrics::Glyph(const FontFile& file, int pixelSize, GlyphStyle synthesised,
                                   char32_t codepoint) {
    Impl::Face* face = impl_->Open(file, pixelSize, synthesised);
    if (!face) return {pixelSize * 0.5f, false};
    auto it = face->glyphs.find(codepoint);
    if (it != face->glyphs.end()) return it->second;
    GlyphMetrics m;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    m.provided = TTF_GlyphIsProvided32(face->font, codepoint) != 0;
    if (TTF_GlyphMetrics32(face->font, codepoint, &minx, &maxx, &miny, &maxy, &advance) == 0)
        m.advance = static_cast<float>(advance);
    face->glyphs.emplace(codepoint, m);
    return m;
}

LineMetrics TtfFontMetrics::Line(const FontFile& file, int pixelSize, GlyphStyle synthesised) {
    Impl::Face* face = impl_->Open(file, pixelSize, synthesised);
    if (!face) return {pixelSize * 0.8f, -pixelSize * 0.2f, static_cast<float>(pixelSize)};
    return face->line;
}

float TtfFontMetrics::Kerning(const FontFile& file, int pixelSize, GlyphStyle synthesised,
                              char32_t previous, char32_t next) {
    Impl::Face* face = impl_->Open(file, pixelSize, synthesised);
    if (!face) return 0;
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face->font, previous, next));
}

bool TtfFontMetrics::CanOpen(const FontFile& file) {
    return impl_->Open(file, 16, GlyphStyle::Normal) != nullptr;
}

FontMetrics& FontMetrics::Current() {
    static TtfFontMetrics metrics;
    return metrics;
}

}  // namespace engine
