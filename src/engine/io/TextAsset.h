#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class AssetBundle;

// A text file shipped with the game: tables, stories, tuning. Text() and Bytes() are the same
// content, UTF-8 without a leading byte-order mark.
class TextAsset {
public:
    TextAsset(std::string name, std::string bytes);

    static std::shared_ptr<TextAsset> FromMemory(std::string name, std::string bytes);
    static std::span<const std::string_view> ResourceExtensions();

    const std::string& Name() const { return name_; }
    const std::string& Text() const { return text_; }
    std::span<const std::uint8_t> Bytes() const;

private:
    friend class AssetBundle;
    // Unloading a bundle with its objects leaves the assets it handed out empty.
    void Release();

    std::string name_;
    std::string text_;
};

}  // namespace engine
