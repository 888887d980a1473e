#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// An off-screen RGBA surface: a camera can draw into it, or a producer (the video player)
// writes frames into it; pictures made from it show its latest content.
class RenderTexture {
public:
    RenderTexture(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Tightly packed RGBA rows, top row first; a size mismatch is logged and ignored.
    void WritePixels(std::span<const std::uint8_t> rgba);
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    // Changes whenever the content changes, so a backend re-uploads only then.
    std::uint64_t Version() const { return version_; }
    void MarkChanged() { ++version_; }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
