#include "engine/io/Font.h"

#include <array>

namespace engine {

std::shared_ptr<Font> Font::FromMemory(std::string name, std::string bytes) {
    auto font = std::make_shared<Font>();
    font->name_ = std::move(name);
    font->bytes_ = std::move(bytes);
    return font;
}

std::span<const std::string_view> Font::ResourceExtensions() {
    static constexpr std::array<std::string_view, 3> kExtensions{".ttf", ".otf", ".ttc"};
    return kExtensions;
}

}  // namespace engine
