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
    explicit SdlRenderer(SDL_Renderer* renderer);
    void Draw(const DrawList& list);
    SDL_Renderer* Handle() const { return renderer_; }
    const TextureCache& Textures() const { return textures_; }

private:
    void DrawMesh(const DrawList& list, const DrawCommand& c);
    void DrawGlyph(const DrawCommand& c);
    void ApplyClip();

    SDL_Renderer* renderer_;
    TextureCache textures_;
    GlyphCache glyphs_;
    int height_ = 0;
    std::vector<SDL_Rect> clips_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace engine::sdl
