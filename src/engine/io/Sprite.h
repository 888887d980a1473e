#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// A PNG image with its pixel size from the header; decoding the pixels is the backend's.
class Sprite {
public:
    // Null with a log line when the bytes are not a PNG.
    static std::shared_ptr<Sprite> FromMemory(std::string name, std::string png);
    static std::span<const std::string_view> ResourceExtensions();

    const std::string& Name() const { return name_; }
    std::string_view Bytes() const { return bytes_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    std::string name_;
    std::string bytes_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
