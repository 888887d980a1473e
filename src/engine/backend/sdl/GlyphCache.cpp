#include "engine/backend/sdl/GlyphCache.h"

namespace engine::sdl {

GlyphCache::~GlyphCache() {
    for (auto& [key, g] : glyphs_)
        if (g.texture) SDL_DestroyTexture(g.texture);
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

TTF_Font* GlyphCache::Open(const FontFile& file, int pixelSize, GlyphStyle style) {
    auto key = std::make_tuple(file.path, file.faceIndex, pixelSize, static_cast<int>(style));
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    if (TTF_WasInit() == 0) TTF_Init();
    TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.faceIndex);
    if (font) {
        int s = TTF_STYLE_NORMAL;
        if (style == GlyphStyle::Bold || style == GlyphStyle::BoldItalic) s |= TTF_STYLE_BOLD;
        if (style == GlyphStyle::Italic || style == GlyphStyle::BoldItalic) s |= TTF_STYLE_ITALIC;
        TTF_SetFontStyle(font, s);
    }
    fonts_[key] = font;
    return font;
}

const GlyphCache::Glyph* GlyphCache::Get(const FontFile& file, int pixelSize, GlyphStyle style,
                                         char32_t codepoint) {
    TTF_Font* font = Open(file, pixelSize, style);
    if (!font) return nullptr;
    auto key = std::make_tuple(static_cast<const TTF_Font*>(font), codepoint);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second.texture ? &it->second : nullptr;
    Glyph g;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(codepoint),
                                               SDL_Color{255, 255, 255, 255});
    if (s) {
        g.texture = SDL_CreateTextureFromSurface(renderer_, s);
        g.width = s->w;
        g.height = s->h;
        SDL_FreeSurface(s);
        if (g.texture) SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
    }
    auto [slot, _] = glyphs_.emplace(key, g);
    return slot->second.texture ? &slot->second : nullptr;
}

}  // namespace engine::sdl
