#include "engine/io/TextAsset.h"

namespace engine {
namespace {
constexpr std::string_view kBom = "\xEF\xBB\xBF";
}  // namespace

TextAsset::TextAsset(std::string name, std::string bytes)
    : name_(std::move(name)), text_(std::move(bytes)) {
    if (std::string_view(text_).starts_with(kBom)) {
        text_.erase(0, kBom.size());
    }
}

std::shared_ptr<TextAsset> TextAsset::FromMemory(std::string name, std::string bytes) {
    return std::make_shared<TextAsset>(std::move(name), std::move(bytes));
}

std::span<const std::string_view> TextAsset::ResourceExtensions() {
    static constexpr std::array<std::string_view, 9> kExtensions{
        ".txt", ".json", ".csv", ".tsv", ".yaml", ".xml", ".bytes", ".ink", ".md"};
    return kExtensions;
}

std::span<const std::uint8_t> TextAsset::Bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(text_.data()), text_.size()};
}

void TextAsset::Release() {
    text_.clear();
    text_.shrink_to_fit();
}

}  // namespace engine
