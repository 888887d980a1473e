#include "engine/render/Picture.h"

#include <atomic>
#include <cstdlib>
#include <map>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/io/Sprite.h"
#include "engine/io/VectorImage.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

std::uint64_t NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// The value of attr="..." inside the root <svg ...> tag.
std::optional<std::string_view> SvgAttribute(std::string_view svg, std::string_view attr) {
    size_t open = svg.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    size_t close = svg.find('>', open);
    std::string_view tag =
        svg.substr(open, close == std::string_view::npos ? svg.size() - open : close - open);
    for (size_t at = tag.find(attr); at != std::string_view::npos; at = tag.find(attr, at + 1)) {
        bool boundary = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' ||
                                   tag[at - 1] == '\t' || tag[at - 1] == '\r');
        size_t eq = at + attr.size();
        while (eq < tag.size() && tag[eq] == ' ') ++eq;
        if (!boundary || eq >= tag.size() || tag[eq] != '=') continue;
        size_t q = eq + 1;
        while (q < tag.size() && tag[q] == ' ') ++q;
        if (q >= tag.size() || (tag[q] != '"' && tag[q] != '\'')) continue;
        size_t end = tag.find(tag[q], q + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(q + 1, end - q - 1);
    }
    return std::nullopt;
}

// Lengths such as "64", "64px" or "64.5"; percentages and other units do not give a size.
std::optional<float> SvgLength(std::string_view text) {
    std::string s(text);
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    if (end == s.c_str() || v <= 0) return std::nullopt;
    std::string_view unit(end);
    if (!unit.empty() && unit != "px") return std::nullopt;
    return v;
}

}  // namespace

std::shared_ptr<Picture> Picture::FromRaster(std::string name, std::string bytes, Vector2 size) {
    std::shared_ptr<Picture> p(new Picture());
    p->kind_ = Kind::Raster;
    p->name_ = std::move(name);
    p->bytes_ = std::move(bytes);
    p->size_ = size;
    p->id_ = NextId();
    return p;
}

std::shared_ptr<Picture> Picture::FromSvg(std::string name, std::string svg) {
    std::shared_ptr<Picture> p(new Picture());
    p->kind_ = Kind::Vector;
    p->name_ = std::move(name);
    p->id_ = NextId();
    std::optional<float> w, h;
    if (auto a = SvgAttribute(svg, "width")) w = SvgLength(*a);
    if (auto a = SvgAttribute(svg, "height")) h = SvgLength(*a);
    if ((!w || !h) && SvgAttribute(svg, "viewBox")) {
        std::string box(*SvgAttribute(svg, "viewBox"));
        for (char& c : box)
            if (c == ',') c = ' ';
        float v[4] = {};
        char* cursor = box.data();
        int n = 0;
        for (; n < 4; ++n) {
            char* end = nullptr;
            v[n] = std::strtof(cursor, &end);
            if (end == cursor) break;
            cursor = end;
        }
        if (n == 4 && v[2] > 0 && v[3] > 0) {
            w = w.value_or(v[2]);
            h = h.value_or(v[3]);
        }
    }
    if (!w || !h) {
        Log::Warning("Picture: " + p->name_ + " has no usable SVG size; using 100x100");
        w = w.value_or(100.f);
        h = h.value_or(100.f);
    }
    p->size_ = {*w, *h};
    p->bytes_ = std::move(svg);
    return p;
}

std::shared_ptr<Picture> Picture::FromRenderTexture(std::shared_ptr<RenderTexture> texture) {
    std::shared_ptr<Picture> p(new Picture());
    p->kind_ = Kind::Texture;
    p->name_ = "RenderTexture";
    p->id_ = NextId();
    p->texture_ = std::move(texture);
    return p;
}

namespace {

// Pictures made from resources, by resource; entries go when the resource is gone.
template <class R>
std::shared_ptr<const Picture> Cached(const std::shared_ptr<const R>& resource,
                                      std::shared_ptr<Picture> (*make)(const R&)) {
    if (!resource) return nullptr;
    struct Entry {
        std::weak_ptr<const R> resource;
        std::shared_ptr<const Picture> picture;
    };
    static std::map<const R*, Entry> cache;
    auto it = cache.find(resource.get());
    if (it != cache.end() && it->second.resource.lock() == resource) return it->second.picture;
    std::erase_if(cache, [](const auto& e) { return e.second.resource.expired(); });
    auto picture = make(*resource);
    cache[resource.get()] = {resource, picture};
    return picture;
}

std::shared_ptr<Picture> FromSpriteResource(const Sprite& s) {
    return Picture::FromRaster(s.Name(), std::string(s.Bytes()),
                               {static_cast<float>(s.Width()), static_cast<float>(s.Height())});
}

std::shared_ptr<Picture> FromVectorResource(const VectorImage& v) {
    return Picture::FromSvg(v.Name(), v.Svg());
}

}  // namespace

std::shared_ptr<const Picture> Picture::Of(const std::shared_ptr<const Sprite>& sprite) {
    return Cached<Sprite>(sprite, &FromSpriteResource);
}

std::shared_ptr<const Picture> Picture::Of(const std::shared_ptr<const VectorImage>& image) {
    return Cached<VectorImage>(image, &FromVectorResource);
}

Vector2 Picture::NativeSize() const {
    if (texture_)
        return {static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height())};
    return size_;
}

}  // namespace engine
