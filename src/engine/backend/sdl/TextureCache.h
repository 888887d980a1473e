#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Picture;
}

namespace engine::sdl {

// Textures for pictures: PNGs decoded once, render textures re-uploaded when their content
// changes, SVGs rasterised once per size they are needed at. A vector picture held at one size
// from one frame to the next (a screen at rest) gets a texture of exactly that size, so it is
// copied without scaling; one whose size changes every frame (a zoom) is drawn from the next
// larger of a few fixed scales per octave, so a zoom going back and forth rasterises each scale
// once. All textures together stay under a byte budget, least recently used going first.
class TextureCache {
public:
    static constexpr int kMaxSide = 4096;

    // Pictures above this side are cut into tiles of it: a copy then skips the tiles with
    // nothing in them and blends only those with something to blend.
    static constexpr int kTileSide = 128;

    struct Tile {
        SDL_Texture* texture = nullptr;
        SDL_Rect rect{};  // where the tile lies in the whole picture's pixels
        // Every pixel is fully covered, so an unfaded copy needs no blending.
        bool opaque = false;
    };
    struct Texture {
        int width = 0, height = 0;
        // Empty tiles are left out; a picture in one piece has one tile.
        std::vector<Tile> tiles;
    };

    TextureCache(SDL_Renderer* renderer, std::size_t budgetBytes);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Called before each frame's draws: a size asked for in the frame before counts as held.
    void BeginFrame();
    // Null when the picture cannot be decoded. `whole` asks for one tile whatever the size, for
    // a picture drawn as triangles.
    const Texture* Get(const Picture& picture, Vector2 drawnSize, bool whole = false);

    std::size_t TextureCount() const { return entries_.size(); }
    std::size_t TextureBytes() const { return bytes_; }
    // How many times a vector picture was turned into pixels since the cache was made.
    std::size_t Rasterisations() const { return rasterisations_; }
    // The side lengths a changing size is rounded up to: a fixed step for small pictures, then
    // a quarter of an octave.
    static int ScaleStep(float size);

private:
    // Picture id, width, height, in one piece; zero sizes for pictures at their native size.
    using Key = std::tuple<std::uint64_t, int, int, bool>;
    struct Entry {
        Texture texture;
        std::uint64_t version = 0;
        std::uint64_t lastUse = 0;
        std::size_t bytes = 0;
    };
    using Entries = std::map<Key, Entry>;

    Entries::iterator VectorEntry(const Picture& picture, Vector2 drawnSize, bool whole);
    bool Cut(SDL_Surface* surface, bool whole, Entry& entry);
    Entries::iterator Rasterise(const Picture& picture, const Key& key);
    static Key StepKey(const Picture& picture, Vector2 drawnSize, bool whole);
    Entries::iterator Store(const Key& key, Entry entry);
    void Evict(Entries::iterator it);

    SDL_Renderer* renderer_;
    std::size_t budget_;
    // The renderer's own pixel layout with alpha, which its blitters copy fastest.
    Uint32 format_ = SDL_PIXELFORMAT_ARGB8888;
    std::uint64_t useCounter_ = 0;
    std::uint64_t frame_ = 0;
    std::size_t bytes_ = 0;
    std::size_t rasterisations_ = 0;
    Entries entries_;
    // The exact sizes vector pictures were asked for, and the frame each was last asked for.
    std::map<std::tuple<std::uint64_t, int, int>, std::uint64_t> asked_;
    std::set<std::uint64_t> failed_;
};

}  // namespace engine::sdl
