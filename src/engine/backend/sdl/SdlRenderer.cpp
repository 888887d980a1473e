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

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), textures_(renderer), glyphs_(renderer) {}

void SdlRenderer::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_RenderSetClipRect(renderer_, &clips_.back());
}

void SdlRenderer::Draw(const DrawList& list) {
    int w = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &height_);
    clips_.clear();
    ApplyClip();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const DrawCommand& c : list.Commands()) {
        switch (c.type) {
            case DrawCommand::Type::Clear: {
                SDL_Color col = ToSdl(c.color);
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

void SdlRenderer::DrawMesh(const DrawList& list, const DrawCommand& c) {
    SDL_Texture* texture = c.picture ? textures_.Get(*c.picture, c.rasterSize) : nullptr;
    if (c.picture && !texture) return;
    const auto& v = list.Vertices();
    if (c.axisAligned) {
        const DrawVertex& bl = v[c.firstVertex];
        const DrawVertex& tr = v[c.firstVertex + 2];
        SDL_FRect dst{bl.position.x, height_ - tr.position.y, tr.position.x - bl.position.x,
                      tr.position.y - bl.position.y};
        SDL_Color col = ToSdl(c.color);
        if (!texture) {
            SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
            SDL_RenderFillRectF(renderer_, &dst);
            return;
        }
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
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
        SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
                     std::max(1, static_cast<int>(std::lround((u1 - u0) * tw))),
                     std::max(1, static_cast<int>(std::lround((v1 - v0) * th)))};
        SDL_SetTextureColorMod(texture, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(texture, col.a);
        if (flip == SDL_FLIP_NONE)
            SDL_RenderCopyF(renderer_, texture, &src, &dst);
        else
            SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
        return;
    }
    vertices_.clear();
    for (int i = 0; i < c.vertexCount; ++i) {
        const DrawVertex& d = v[c.firstVertex + i];
        vertices_.push_back(
            {{d.position.x, height_ - d.position.y}, ToSdl(d.color), {d.uv.x, d.uv.y}});
    }
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    std::vector<int> indices(list.Indices().begin() + c.firstIndex,
                             list.Indices().begin() + c.firstIndex + c.indexCount);
    for (int& i : indices) i -= c.firstVertex;
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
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
