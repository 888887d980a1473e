#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/render/DrawList.h"

namespace engine::sdl {

// One white texture per glyph, font file, pixel size and synthesised style; drawing tints it.
// The texture covers the glyph's advance and the font's line height, top left at the line's top.
class GlyphCache {
public:
    explicit GlyphCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    struct Glyph {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    const Glyph* Get(const FontFile& file, int pixelSize, GlyphStyle style, char32_t codepoint);

private:
    TTF_Font* Open(const FontFile& file, int pixelSize, GlyphStyle style);
    SDL_Renderer* renderer_;
    std::map<std::tuple<std::string, int, int, int>, TTF_Font*> fonts_;
    std::map<std::tuple<const TTF_Font*, char32_t>, Glyph> glyphs_;
};

}  // namespace engine::sdl
