#pragma once

#include <SDL.h>

#include <cstddef>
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
// steps that grow with the size, so a zooming camera does not re-rasterise every frame), render
// textures re-uploaded when their content changes. A vector picture keeps only its few latest sizes
// and all textures together stay under a byte budget, least recently used going first, so zooming
// over big pictures cannot grow memory without bound.
class TextureCache {
public:
    static constexpr int kSizesPerVectorPicture = 2;
    static constexpr std::size_t kBudgetBytes = std::size_t{384} << 20;

    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    SDL_Texture* Get(const Picture& picture, Vector2 drawnSize);

    std::size_t TextureCount() const { return entries_.size(); }
    std::size_t TextureBytes() const { return bytes_; }
    // How many times a vector picture was turned into pixels since the cache was made.
    std::size_t Rasterisations() const { return rasterisations_; }

private:
    using Key = std::tuple<std::uint64_t, int, int>;
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        std::uint64_t lastUse = 0;
        std::size_t bytes = 0;
    };
    SDL_Texture* FromSurface(SDL_Surface* surface);
    void Store(const Key& key, Entry entry, bool vector);
    void Evict(std::map<Key, Entry>::iterator it);
    std::uint64_t useCounter_ = 0;
    std::size_t bytes_ = 0;
    std::size_t rasterisations_ = 0;
    SDL_Renderer* renderer_;
    std::map<Key, Entry> entries_;
    std::set<std::uint64_t> failed_;
};

}  // namespace engine::sdl
