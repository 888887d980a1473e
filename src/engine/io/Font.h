#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// A TrueType/OpenType font file as shipped; the text renderer opens it from these bytes.
class Font {
public:
    static std::shared_ptr<Font> FromMemory(std::string name, std::string bytes);
    static std::span<const std::string_view> ResourceExtensions();

    const std::string& Name() const { return name_; }
    std::string_view Bytes() const { return bytes_; }

private:
    std::string name_;
    std::string bytes_;
};

}  // namespace engine
