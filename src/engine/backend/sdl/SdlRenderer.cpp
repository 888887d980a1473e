#include "engine/backend/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"

namespace engine::sdl {
namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::size_t pictureMemoryBytes)
    : renderer_(renderer), textures_(renderer, pictureMemoryBytes), glyphs_(renderer) {}

void SdlRenderer::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_RenderSetClipRect(renderer_, &clips_.back());
}

void SdlRenderer::Draw(const DrawList& list) {
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    textures_.BeginFrame();
    clips_.clear();
    ApplyClip();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const DrawCommand& c : list.Commands()) {
        switch (c.type) {
            case DrawCommand::Type::Clear: {
                SDL_Color col = ToSdl(c.color);
                // A software renderer blends even an opaque colour pixel by pixel.
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, 255);
                SDL_Rect r{static_cast<int>(c.rect.x), static_cast<int>(height_ - c.rect.yMax()),
                           static_cast<int>(std::ceil(c.rect.width)),
                           static_cast<int>(std::ceil(c.rect.height))};
                SDL_RenderFillRect(renderer_, &r);
                break;
            }
            case DrawCommand::Type::Mesh:
                DrawMesh(list, c);
                break;
            case DrawCommand::Type::Glyph:
                DrawGlyph(c);
                break;
            case DrawCommand::Type::PushClip: {
                SDL_Rect r{static_cast<int>(std::floor(c.rect.x)),
                           static_cast<int>(std::floor(height_ - c.rect.yMax())),
                           static_cast<int>(std::ceil(c.rect.width)),
                           static_cast<int>(std::ceil(c.rect.height))};
                if (!clips_.empty()) {
                    SDL_Rect both;
                    if (!SDL_IntersectRect(&clips_.back(), &r, &both)) both = {0, 0, 0, 0};
                    r = both;
                }
                clips_.push_back(r);
                ApplyClip();
                break;
            }
            case DrawCommand::Type::PopClip:
                if (!clips_.empty()) clips_.pop_back();
                ApplyClip();
                break;
        }
    }
    clips_.clear();
    ApplyClip();
}

// The part of a copy that lands inside the target, with the matching part of its source. SDL's
// software renderer scales a copy that reaches past the target's edge through a temporary
// surface as large as the whole copy, which for a zoomed map is many times the screen.
bool SdlRenderer::ClipCopy(SDL_FRect& dst, float (&src)[4], int flip) const {
    float left = 0, top = 0, right = static_cast<float>(width_),
          bottom = static_cast<float>(height_);
    if (!clips_.empty()) {
        const SDL_Rect& c = clips_.back();
        left = std::max(left, static_cast<float>(c.x));
        top = std::max(top, static_cast<float>(c.y));
        right = std::min(right, static_cast<float>(c.x + c.w));
        bottom = std::min(bottom, static_cast<float>(c.y + c.h));
    }
    if (dst.x >= left && dst.y >= top && dst.x + dst.w <= right && dst.y + dst.h <= bottom)
        return true;
    const float x0 = std::max(dst.x, left), x1 = std::min(dst.x + dst.w, right);
    const float y0 = std::max(dst.y, top), y1 = std::min(dst.y + dst.h, bottom);
    if (x1 <= x0 || y1 <= y0 || dst.w <= 0 || dst.h <= 0) return false;
    auto part = [](float from, float to, float f0, float f1, bool mirrored, float& a, float& b) {
        const float span = to - from;
        a = mirrored ? to - f1 * span : from + f0 * span;
        b = mirrored ? to - f0 * span : from + f1 * span;
    };
    float u0, u1, v0, v1;
    part(src[0], src[2], (x0 - dst.x) / dst.w, (x1 - dst.x) / dst.w,
         (flip & SDL_FLIP_HORIZONTAL) != 0, u0, u1);
    part(src[1], src[3], (y0 - dst.y) / dst.h, (y1 - dst.y) / dst.h,
         (flip & SDL_FLIP_VERTICAL) != 0, v0, v1);
    src[0] = u0;
    src[1] = v0;
    src[2] = u1;
    src[3] = v1;
    dst = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

void SdlRenderer::CopyPart(const TextureCache::Tile& tile, SDL_FRect dst, float (&texels)[4],
                           int flip, SDL_Color col) {
    if (!ClipCopy(dst, texels, flip)) return;
    // Whole pixels on both sides: neighbouring tiles then meet without a seam, and a part of
    // the size it is drawn at is copied without scaling.
    const int x0 = static_cast<int>(std::lround(dst.x)),
              x1 = static_cast<int>(std::lround(dst.x + dst.w));
    const int y0 = static_cast<int>(std::lround(dst.y)),
              y1 = static_cast<int>(std::lround(dst.y + dst.h));
    if (x1 <= x0 || y1 <= y0) return;
    const SDL_Rect to{x0, y0, x1 - x0, y1 - y0};
    SDL_Rect src{static_cast<int>(std::lround(texels[0])), static_cast<int>(std::lround(texels[1])),
                 0, 0};
    src.w = std::max(1, static_cast<int>(std::lround(texels[2])) - src.x);
    src.h = std::max(1, static_cast<int>(std::lround(texels[3])) - src.y);
    SDL_SetTextureColorMod(tile.texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tile.texture, col.a);
    // Blending pixels that hide what is under them changes nothing but costs a software
    // renderer most of its frame.
    SDL_SetTextureBlendMode(tile.texture,
                            tile.opaque && col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (flip == SDL_FLIP_NONE)
        SDL_RenderCopy(renderer_, tile.texture, &src, &to);
    else
        SDL_RenderCopyEx(renderer_, tile.texture, &src, &to, 0, nullptr,
                         static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::DrawMesh(const DrawList& list, const DrawCommand& c) {
    const TextureCache::Texture* texture =
        c.picture ? textures_.Get(*c.picture, c.rasterSize, !c.axisAligned) : nullptr;
    if (c.picture && !texture) return;
    const auto& v = list.Vertices();
    if (c.axisAligned) {
        const DrawVertex& bl = v[c.firstVertex];
        const DrawVertex& tr = v[c.firstVertex + 2];
        SDL_FRect dst{bl.position.x, height_ - tr.position.y, tr.position.x - bl.position.x,
                      tr.position.y - bl.position.y};
        SDL_Color col = ToSdl(c.color);
        if (!texture) {
            SDL_SetRenderDrawBlendMode(renderer_,
                                       col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
            SDL_RenderFillRectF(renderer_, &dst);
            return;
        }
        float u0 = v[c.firstVertex + 1].uv.x, v0 = v[c.firstVertex + 1].uv.y;
        float u1 = tr.uv.x, v1 = bl.uv.y;
        int flip = SDL_FLIP_NONE;
        if (u1 < u0) {
            std::swap(u0, u1);
            flip |= SDL_FLIP_HORIZONTAL;
        }
        if (v1 < v0) {
            std::swap(v0, v1);
            flip |= SDL_FLIP_VERTICAL;
        }
        const float sx0 = u0 * texture->width, sx1 = u1 * texture->width;
        const float sy0 = v0 * texture->height, sy1 = v1 * texture->height;
        if (sx1 <= sx0 || sy1 <= sy0) return;
        // Within a pixel of the size it is drawn at, a texture is copied at its own size: the
        // same picture at rest lands a rounding apart from one time to the next.
        if (std::fabs(sx1 - sx0 - dst.w) <= 1 && std::fabs(sy1 - sy0 - dst.h) <= 1) {
            dst.w = sx1 - sx0;
            dst.h = sy1 - sy0;
        }
        // Where a texel edge of the picture lands on screen, mirrored when flipped.
        auto onScreen = [](float t, float from, float to, float d, float span, bool mirrored) {
            const float f = (t - from) / (to - from);
            return d + (mirrored ? 1 - f : f) * span;
        };
        const bool flipX = (flip & SDL_FLIP_HORIZONTAL) != 0,
                   flipY = (flip & SDL_FLIP_VERTICAL) != 0;
        for (const TextureCache::Tile& tile : texture->tiles) {
            const float tx0 = std::max(sx0, static_cast<float>(tile.rect.x));
            const float tx1 = std::min(sx1, static_cast<float>(tile.rect.x + tile.rect.w));
            const float ty0 = std::max(sy0, static_cast<float>(tile.rect.y));
            const float ty1 = std::min(sy1, static_cast<float>(tile.rect.y + tile.rect.h));
            if (tx1 <= tx0 || ty1 <= ty0) continue;
            const float ax = onScreen(tx0, sx0, sx1, dst.x, dst.w, flipX);
            const float bx = onScreen(tx1, sx0, sx1, dst.x, dst.w, flipX);
            const float ay = onScreen(ty0, sy0, sy1, dst.y, dst.h, flipY);
            const float by = onScreen(ty1, sy0, sy1, dst.y, dst.h, flipY);
            SDL_FRect part{std::min(ax, bx), std::min(ay, by), std::fabs(bx - ax),
                           std::fabs(by - ay)};
            float texels[4] = {tx0 - tile.rect.x, ty0 - tile.rect.y, tx1 - tile.rect.x,
                               ty1 - tile.rect.y};
            CopyPart(tile, part, texels, flip, col);
        }
        return;
    }
    SDL_Texture* whole =
        texture && !texture->tiles.empty() ? texture->tiles.front().texture : nullptr;
    if (texture && !whole) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (whole) {
        SDL_SetTextureBlendMode(whole, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(whole, 255, 255, 255);
        SDL_SetTextureAlphaMod(whole, 255);
    }
    std::vector<int> indices(list.Indices().begin() + c.firstIndex,
                             list.Indices().begin() + c.firstIndex + c.indexCount);
    for (int& i : indices) i -= c.firstVertex;
    SDL_RenderGeometry(renderer_, whole, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

void SdlRenderer::DrawGlyph(const DrawCommand& c) {
    if (!c.font) return;
    const GlyphCache::Glyph* g = glyphs_.Get(*c.font, c.pixelSize, c.style, c.codepoint);
    if (!g) return;
    SDL_Color col = ToSdl(c.color);
    SDL_SetTextureColorMod(g->texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(g->texture, col.a);
    SDL_FRect dst{std::round(c.position.x), std::round(height_ - c.position.y),
                  static_cast<float>(g->width), static_cast<float>(g->height)};
    SDL_RenderCopyF(renderer_, g->texture, nullptr, &dst);
}

}  // namespace engine::sdl
