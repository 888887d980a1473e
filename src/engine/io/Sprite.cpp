#include "engine/io/Sprite.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";

int BigEndian32(std::string_view bytes, size_t at) {
    auto b = [&](size_t i) {
        return static_cast<unsigned>(static_cast<unsigned char>(bytes[at + i]));
    };
    return static_cast<int>((b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3));
}
}  // namespace

std::shared_ptr<Sprite> Sprite::FromMemory(std::string name, std::string png) {
    // The signature, then the IHDR chunk: length, type, width, height.
    std::string_view bytes(png);
    if (bytes.size() < 24 || !bytes.starts_with(kSignature) || bytes.substr(12, 4) != "IHDR") {
        Log::Error("Sprite " + name + ": not a PNG image");
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->width_ = BigEndian32(bytes, 16);
    sprite->height_ = BigEndian32(bytes, 20);
    sprite->name_ = std::move(name);
    sprite->bytes_ = std::move(png);
    return sprite;
}

std::span<const std::string_view> Sprite::ResourceExtensions() {
    static constexpr std::array<std::string_view, 1> kExtensions{".png"};
    return kExtensions;
}

}  // namespace engine
