#include "engine/backend/sdl/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderTexture.h"

namespace engine::sdl {
namespace {

constexpr int kSvgStep = 16;
constexpr int kMaxSide = 4096;

int Bucket(float size) {
    int s = static_cast<int>(std::ceil(std::max(1.f, size) / kSvgStep)) * kSvgStep;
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

SDL_Texture* TextureCache::Get(const Picture& picture, Vector2 drawnSize) {
    if (failed_.count(picture.Id())) return nullptr;
    int w = 0, h = 0;
    if (picture.GetKind() == Picture::Kind::Vector) {
        w = Bucket(std::fabs(drawnSize.x));
        h = Bucket(std::fabs(drawnSize.y));
    }
    auto key = std::make_tuple(picture.Id(), w, h);
    auto it = entries_.find(key);
    if (picture.GetKind() == Picture::Kind::Texture) {
        const RenderTexture& rt = *picture.Texture();
        if (it == entries_.end()) {
            Entry e;
            e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888,
                                          SDL_TEXTUREACCESS_STREAMING, rt.Width(), rt.Height());
            e.version = ~0ull;
            it = entries_.emplace(key, e).first;
        }
        if (it->second.texture && it->second.version != rt.Version()) {
            SDL_UpdateTexture(it->second.texture, nullptr, rt.Pixels().data(), rt.Width() * 4);
            it->second.version = rt.Version();
        }
        return it->second.texture;
    }
    if (it != entries_.end()) return it->second.texture;
    const std::string& bytes = picture.Bytes();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = picture.GetKind() == Picture::Kind::Vector
                               ? IMG_LoadSizedSVG_RW(rw, w, h)
                               : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    SDL_Texture* texture = FromSurface(surface);
    if (!texture) {
        failed_.insert(picture.Id());
        Log::Error("Renderer: cannot decode " + picture.Name() + " (" + IMG_GetError() + ")");
        return nullptr;
    }
    entries_[key] = {texture, 0, 0};
    return texture;
}

}  // namespace engine::sdl
