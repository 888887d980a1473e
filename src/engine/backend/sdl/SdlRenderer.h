#pragma once

#include <SDL.h>

#include <vector>

#include "engine/backend/sdl/GlyphCache.h"
#include "engine/backend/sdl/TextureCache.h"

namespace engine {
class DrawList;
}

namespace engine::sdl {

// Draws a frame's draw list with an SDL renderer: upright textured quads as plain copies,
// everything else as triangles; screen y is flipped to SDL's top-down rows.
class SdlRenderer {
public:
    SdlRenderer(SDL_Renderer* renderer, std::size_t pictureMemoryBytes);
    void Draw(const DrawList& list);
    SDL_Renderer* Handle() const { return renderer_; }
    const TextureCache& Textures() const { return textures_; }

private:
    void DrawMesh(const DrawList& list, const DrawCommand& c);
    void DrawGlyph(const DrawCommand& c);
    void ApplyClip();
    bool ClipCopy(SDL_FRect& dst, float (&src)[4], int flip) const;
    void CopyPart(const TextureCache::Tile& tile, SDL_FRect dst, float (&texels)[4], int flip,
                  SDL_Color col);

    SDL_Renderer* renderer_;
    TextureCache textures_;
    GlyphCache glyphs_;
    int width_ = 0;
    int height_ = 0;
    std::vector<SDL_Rect> clips_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace engine::sdl
