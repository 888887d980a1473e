#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// An SVG document and the size it declares (width/height, else its viewBox). Drawing it is the
// renderer's job; headless code only needs the size.
class VectorImage {
public:
    // Null with a log line when the text has no <svg> element.
    static std::shared_ptr<VectorImage> FromMemory(std::string name, std::string svg);
    static std::span<const std::string_view> ResourceExtensions();

    const std::string& Name() const { return name_; }
    const std::string& Svg() const { return svg_; }
    float Width() const { return width_; }
    float Height() const { return height_; }

private:
    std::string name_;
    std::string svg_;
    float width_ = 0;
    float height_ = 0;
};

}  // namespace engine
