#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <set>
#include <tuple>

#include "engine/core/Math.h"

namespace engine {
class Picture;
}

namespace engine::sdl {

// Textures for pictures: PNGs decoded once, SVGs rasterised at the size they are drawn (in
// steps, so a slowly zooming camera does not re-rasterise every frame), render textures
// re-uploaded when their content changes.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    SDL_Texture* Get(const Picture& picture, Vector2 drawnSize);

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        int lastUsedFrame = 0;
    };
    SDL_Texture* FromSurface(SDL_Surface* surface);
    SDL_Renderer* renderer_;
    std::map<std::tuple<std::uint64_t, int, int>, Entry> entries_;
    std::set<std::uint64_t> failed_;
};

}  // namespace engine::sdl
