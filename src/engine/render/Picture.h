#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class RenderTexture;
class Sprite;
class VectorImage;

// Something a renderer can draw: a raster image (PNG bytes), a vector image (SVG text) or a
// render texture. The backend decodes and caches by the picture's identity; headless code only
// needs the native size, which for SVG is read from the document itself.
class Picture {
public:
    enum class Kind { Raster, Vector, Texture };

    static std::shared_ptr<Picture> FromRaster(std::string name, std::string bytes, Vector2 size);
    // Reads width/height (or the viewBox) from the SVG text; logs and uses 100x100 without one.
    static std::shared_ptr<Picture> FromSvg(std::string name, std::string svg);
    static std::shared_ptr<Picture> FromRenderTexture(std::shared_ptr<RenderTexture> texture);
    // The picture of a loaded resource; the same resource always gives the same picture, so
    // the backend's cache keeps one texture for it. Null for null.
    static std::shared_ptr<const Picture> Of(const std::shared_ptr<const Sprite>& sprite);
    static std::shared_ptr<const Picture> Of(const std::shared_ptr<const VectorImage>& image);

    Kind GetKind() const { return kind_; }
    const std::string& Name() const { return name_; }
    const std::string& Bytes() const { return bytes_; }
    // Pixels for raster images, SVG user units for vector images.
    Vector2 NativeSize() const;
    // How many pixels (or SVG units) make one world unit in a scene renderer.
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    void SetPixelsPerUnit(float ppu) { pixelsPerUnit_ = ppu > 0 ? ppu : pixelsPerUnit_; }
    const std::shared_ptr<RenderTexture>& Texture() const { return texture_; }
    std::uint64_t Id() const { return id_; }

private:
    Picture() = default;
    Kind kind_ = Kind::Raster;
    std::string name_;
    std::string bytes_;
    Vector2 size_;
    float pixelsPerUnit_ = 100;
    std::shared_ptr<RenderTexture> texture_;
    std::uint64_t id_ = 0;
};

using PicturePtr = std::shared_ptr<const Picture>;

}  // namespace engine
