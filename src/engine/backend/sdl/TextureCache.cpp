#include "engine/backend/sdl/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderTexture.h"

namespace engine::sdl {
namespace {

constexpr int kSvgStep = 16;
constexpr int kMaxSide = 4096;
// Above this size the steps grow with the picture (an eighth of an octave each), so a zoom
// re-rasterises a big picture every few frames instead of every frame.
constexpr float kFixedStepsUpTo = 256;
constexpr float kStepsPerOctave = 8;
constexpr float kReuseLarger = 1.3f;
constexpr float kGrowRoom = 1.12f;

int Bucket(float size) {
    size = std::max(1.f, size);
    if (size > kFixedStepsUpTo) {
        float octaves =
            std::ceil(std::log2(size / kFixedStepsUpTo) * kStepsPerOctave) / kStepsPerOctave;
        size = kFixedStepsUpTo * std::exp2(octaves);
    }
    int s = static_cast<int>(std::ceil(size / kSvgStep)) * kSvgStep;
    return std::min(s, kMaxSide);
}

}  // namespace

TextureCache::~TextureCache() {
    for (auto& [key, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* TextureCache::FromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

void TextureCache::Evict(std::map<Key, Entry>::iterator it) {
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    bytes_ -= it->second.bytes;
    entries_.erase(it);
}

void TextureCache::Store(const Key& key, Entry entry, bool vector) {
    entry.lastUse = ++useCounter_;
    if (vector) {
        // The sizes of one picture sit next to each other in the map; drop the oldest beyond
        // the few a zoom goes back and forth between.
        std::vector<std::map<Key, Entry>::iterator> sizes;
        for (auto it = entries_.lower_bound({std::get<0>(key), 0, 0});
             it != entries_.end() && std::get<0>(it->first) == std::get<0>(key); ++it)
            sizes.push_back(it);
        std::sort(sizes.begin(), sizes.end(),
                  [](auto a, auto b) { return a->second.lastUse < b->second.lastUse; });
        for (std::size_t i = 0; i + kSizesPerVectorPicture <= sizes.size(); ++i) Evict(sizes[i]);
    }
    while (bytes_ + entry.bytes > kBudgetBytes && !entries_.empty()) {
        auto oldest = std::min_element(entries_.begin(), entries_.end(), [](auto& a, auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        Evict(oldest);
    }
    bytes_ += entry.bytes;
    entries_[key] = entry;
}

SDL_Texture* TextureCache::Get(const Picture& picture, Vector2 drawnSize) {
    if (failed_.count(picture.Id())) return nullptr;
    int w = 0, h = 0;
    if (picture.GetKind() == Picture::Kind::Vector) {
        w = Bucket(std::fabs(drawnSize.x));
        h = Bucket(std::fabs(drawnSize.y));
    }
    auto key = std::make_tuple(picture.Id(), w, h);
    auto it = entries_.find(key);
    if (it == entries_.end() && picture.GetKind() == Picture::Kind::Vector) {
        // A zoom passes through many sizes: a somewhat bigger texture of the picture drawn a
        // little smaller looks the same, and a new one is made with room to grow into.
        for (auto other = entries_.lower_bound({picture.Id(), 0, 0});
             other != entries_.end() && std::get<0>(other->first) == picture.Id(); ++other) {
            auto [id, ow, oh] = other->first;
            if (ow >= w && oh >= h && ow <= w * kReuseLarger && oh <= h * kReuseLarger) {
                it = other;
                break;
            }
        }
        if (it == entries_.end()) {
            w = Bucket(std::fabs(drawnSize.x) * kGrowRoom);
            h = Bucket(std::fabs(drawnSize.y) * kGrowRoom);
            key = std::make_tuple(picture.Id(), w, h);
            it = entries_.find(key);
        }
    }
    if (picture.GetKind() == Picture::Kind::Texture) {
        const RenderTexture& rt = *picture.Texture();
        if (it == entries_.end()) {
            Entry e;
            e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888,
                                          SDL_TEXTUREACCESS_STREAMING, rt.Width(), rt.Height());
            e.version = ~0ull;
            e.bytes =
                static_cast<std::size_t>(rt.Width()) * static_cast<std::size_t>(rt.Height()) * 4;
            Store(key, e, false);
            it = entries_.find(key);
        }
        it->second.lastUse = ++useCounter_;
        if (it->second.texture && it->second.version != rt.Version()) {
            SDL_UpdateTexture(it->second.texture, nullptr, rt.Pixels().data(), rt.Width() * 4);
            it->second.version = rt.Version();
        }
        return it->second.texture;
    }
    if (it != entries_.end()) {
        it->second.lastUse = ++useCounter_;
        return it->second.texture;
    }
    const std::string& bytes = picture.Bytes();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = picture.GetKind() == Picture::Kind::Vector
                               ? IMG_LoadSizedSVG_RW(rw, w, h)
                               : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    if (picture.GetKind() == Picture::Kind::Vector) ++rasterisations_;
    const std::size_t pixelBytes =
        surface ? static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4
                : 0;
    SDL_Texture* texture = FromSurface(surface);
    if (!texture) {
        failed_.insert(picture.Id());
        Log::Error("Renderer: cannot decode " + picture.Name() + " (" + IMG_GetError() + ")");
        return nullptr;
    }
    Entry entry;
    entry.texture = texture;
    entry.bytes = pixelBytes;
    Store(key, entry, picture.GetKind() == Picture::Kind::Vector);
    return texture;
}

}  // namespace engine::sdl
