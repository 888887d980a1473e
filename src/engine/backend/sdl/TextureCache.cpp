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

constexpr int kSmallStep = 16;
constexpr float kFixedStepsUpTo = 256;
constexpr float kStepsPerOctave = 4;
// Sizes asked for long ago are forgotten once this many are remembered.
constexpr std::size_t kRememberedSizes = 4096;
constexpr int kExactFromArea = 128 * 128;

int ExactSide(float size) {
    return std::clamp(static_cast<int>(std::lround(std::fabs(size))), 1, TextureCache::kMaxSide);
}

enum class Cover { Empty, Partly, Full };

// How much of a rectangle of a 32-bit surface with alpha its pixels cover.
Cover CoverOf(const SDL_Surface* surface, const SDL_Rect& r) {
    const Uint32 mask = surface->format->Amask;
    bool any = false, all = true;
    for (int y = r.y; y < r.y + r.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = r.x; x < r.x + r.w; ++x) {
            const Uint32 a = row[x] & mask;
            any = any || a != 0;
            all = all && a == mask;
        }
    }
    return all ? Cover::Full : any ? Cover::Partly : Cover::Empty;
}

// A picture drawn in its own proportions takes both sides from the step of its longer one, so
// a size that wobbles around a step's edge on one side cannot make a new pair of steps.
std::tuple<int, int> StepSides(Vector2 native, Vector2 drawn) {
    const float w = std::fabs(drawn.x), h = std::fabs(drawn.y);
    if (native.x > 0 && native.y > 0 && w > 0 && h > 0) {
        const float ratio = (w / h) / (native.x / native.y);
        if (ratio > 0.98f && ratio < 1.02f) {
            const float aspect = native.x / native.y;
            if (w >= h) {
                const int side = TextureCache::ScaleStep(w);
                return {side, std::max(1, static_cast<int>(std::lround(side / aspect)))};
            }
            const int side = TextureCache::ScaleStep(h);
            return {std::max(1, static_cast<int>(std::lround(side * aspect))), side};
        }
    }
    return {TextureCache::ScaleStep(w), TextureCache::ScaleStep(h)};
}

}  // namespace

TextureCache::Key TextureCache::StepKey(const Picture& picture, Vector2 drawnSize, bool whole) {
    auto [w, h] = StepSides(picture.NativeSize(), drawnSize);
    return {picture.Id(), w, h, whole};
}

int TextureCache::ScaleStep(float size) {
    size = std::max(1.f, std::fabs(size));
    if (size > kFixedStepsUpTo) {
        const float octaves =
            std::ceil(std::log2(size / kFixedStepsUpTo) * kStepsPerOctave - 1e-4f) /
            kStepsPerOctave;
        size = kFixedStepsUpTo * std::exp2(octaves);
    }
    const int s = static_cast<int>(std::ceil(size / kSmallStep - 1e-4f)) * kSmallStep;
    return std::min(s, kMaxSide);
}

TextureCache::TextureCache(SDL_Renderer* renderer, std::size_t budgetBytes)
    : renderer_(renderer), budget_(budgetBytes) {
    SDL_RendererInfo info{};
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0)
        for (Uint32 i = 0; i < info.num_texture_formats; ++i)
            if (SDL_ISPIXELFORMAT_ALPHA(info.texture_formats[i]) &&
                !SDL_ISPIXELFORMAT_FOURCC(info.texture_formats[i])) {
                format_ = info.texture_formats[i];
                break;
            }
}

TextureCache::~TextureCache() {
    for (auto& [key, e] : entries_)
        for (const Tile& tile : e.texture.tiles) SDL_DestroyTexture(tile.texture);
}

void TextureCache::BeginFrame() {
    ++frame_;
    if (asked_.size() <= kRememberedSizes) return;
    std::erase_if(asked_, [this](const auto& kv) { return kv.second + 1 < frame_; });
}

void TextureCache::Evict(Entries::iterator it) {
    for (const Tile& tile : it->second.texture.tiles) SDL_DestroyTexture(tile.texture);
    bytes_ -= it->second.bytes;
    entries_.erase(it);
}

TextureCache::Entries::iterator TextureCache::Store(const Key& key, Entry entry) {
    while (bytes_ + entry.bytes > budget_ && !entries_.empty()) {
        auto oldest = std::min_element(entries_.begin(), entries_.end(), [](auto& a, auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        Evict(oldest);
    }
    bytes_ += entry.bytes;
    return entries_.insert_or_assign(key, entry).first;
}

bool TextureCache::Cut(SDL_Surface* surface, bool whole, Entry& entry) {
    entry.texture.width = surface->w;
    entry.texture.height = surface->h;
    const bool withAlpha = surface->format->Amask != 0 && surface->format->BytesPerPixel == 4;
    const int side = whole ? std::max(surface->w, surface->h) : kTileSide;
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    bool ok = true;
    for (int y = 0; y < surface->h && ok; y += side)
        for (int x = 0; x < surface->w && ok; x += side) {
            Tile tile;
            tile.rect = {x, y, std::min(side, surface->w - x), std::min(side, surface->h - y)};
            const Cover cover = withAlpha ? CoverOf(surface, tile.rect) : Cover::Full;
            if (cover == Cover::Empty && !whole) continue;
            tile.opaque = cover == Cover::Full;
            tile.texture = SDL_CreateTexture(renderer_, surface->format->format,
                                             SDL_TEXTUREACCESS_STATIC, tile.rect.w, tile.rect.h);
            ok = tile.texture != nullptr;
            if (!ok) break;
            const auto* first = static_cast<const Uint8*>(surface->pixels) +
                                static_cast<std::ptrdiff_t>(y) * surface->pitch +
                                static_cast<std::ptrdiff_t>(x) * surface->format->BytesPerPixel;
            SDL_UpdateTexture(tile.texture, nullptr, first, surface->pitch);
            SDL_SetTextureBlendMode(tile.texture, SDL_BLENDMODE_BLEND);
            entry.bytes +=
                static_cast<std::size_t>(tile.rect.w) * static_cast<std::size_t>(tile.rect.h) * 4;
            entry.texture.tiles.push_back(tile);
        }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (!ok)
        for (const Tile& tile : entry.texture.tiles) SDL_DestroyTexture(tile.texture);
    return ok;
}

TextureCache::Entries::iterator TextureCache::Rasterise(const Picture& picture, const Key& key) {
    const std::string& bytes = picture.Bytes();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool vector = picture.GetKind() == Picture::Kind::Vector;
    SDL_Surface* surface =
        vector ? IMG_LoadSizedSVG_RW(rw, std::get<1>(key), std::get<2>(key)) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    if (vector) ++rasterisations_;
    // A texture in another layout than the renderer's is swizzled on every copy.
    if (surface && surface->format->format != format_) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, format_, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    Entry entry;
    const bool cut = surface && Cut(surface, std::get<3>(key), entry);
    if (surface) SDL_FreeSurface(surface);
    if (!cut) {
        failed_.insert(picture.Id());
        Log::Error("Renderer: cannot decode " + picture.Name() + " (" + SDL_GetError() + ")");
        return entries_.end();
    }
    return Store(key, entry);
}

TextureCache::Entries::iterator TextureCache::VectorEntry(const Picture& picture, Vector2 drawnSize,
                                                          bool whole) {
    const std::tuple<std::uint64_t, int, int> size{picture.Id(), ExactSide(drawnSize.x),
                                                   ExactSide(drawnSize.y)};
    const Key exact{picture.Id(), std::get<1>(size), std::get<2>(size), whole};
    // A texture a pixel off either way serves as well: it is copied at its own size.
    for (int dw : {0, -1, 1})
        for (int dh : {0, -1, 1})
            if (auto it = entries_.find(
                    {picture.Id(), std::get<1>(size) + dw, std::get<2>(size) + dh, whole});
                it != entries_.end()) {
                asked_[size] = frame_;
                return it;
            }
    // Held when this size was asked for in the frame before (or already in this one), or when
    // the picture is new: then it is likely to stay. Otherwise its size is on the move. Small
    // pictures always take the fixed steps: scaling them costs little, and many copies of one
    // growing in one after another would each look held.
    bool held = std::get<1>(size) * std::get<2>(size) >= kExactFromArea;
    if (!held) {
    } else if (auto it = asked_.find(size); it != asked_.end()) {
        held = it->second + 1 >= frame_;
    } else {
        for (auto other = asked_.lower_bound({picture.Id(), 0, 0});
             other != asked_.end() && std::get<0>(other->first) == picture.Id(); ++other)
            if (other->second + 1 >= frame_) {
                held = false;
                break;
            }
    }
    asked_[size] = frame_;
    if (held) return Rasterise(picture, exact);
    const Key step = StepKey(picture, drawnSize, whole);
    if (auto it = entries_.find(step); it != entries_.end()) return it;
    return Rasterise(picture, step);
}

const TextureCache::Texture* TextureCache::Get(const Picture& picture, Vector2 drawnSize,
                                               bool whole) {
    if (failed_.count(picture.Id())) return nullptr;
    Entries::iterator it = entries_.end();
    if (picture.GetKind() == Picture::Kind::Texture) {
        const RenderTexture& rt = *picture.Texture();
        const Key key{picture.Id(), 0, 0, true};
        it = entries_.find(key);
        if (it == entries_.end()) {
            Entry e;
            Tile tile;
            tile.rect = {0, 0, rt.Width(), rt.Height()};
            tile.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888,
                                             SDL_TEXTUREACCESS_STREAMING, rt.Width(), rt.Height());
            if (!tile.texture) return nullptr;
            SDL_SetTextureBlendMode(tile.texture, SDL_BLENDMODE_BLEND);
            e.texture = {rt.Width(), rt.Height(), {tile}};
            e.version = ~0ull;
            e.bytes =
                static_cast<std::size_t>(rt.Width()) * static_cast<std::size_t>(rt.Height()) * 4;
            it = Store(key, e);
        }
        if (it->second.version != rt.Version()) {
            SDL_UpdateTexture(it->second.texture.tiles.front().texture, nullptr, rt.Pixels().data(),
                              rt.Width() * 4);
            it->second.version = rt.Version();
        }
    } else if (picture.GetKind() == Picture::Kind::Vector) {
        it = VectorEntry(picture, drawnSize, whole);
    } else {
        const Key key{picture.Id(), 0, 0, whole};
        it = entries_.find(key);
        if (it == entries_.end()) it = Rasterise(picture, key);
    }
    if (it == entries_.end()) return nullptr;
    it->second.lastUse = ++useCounter_;
    return &it->second.texture;
}

}  // namespace engine::sdl
