/*
 * Takes the size out of an SVG's opening tag by plain text search, without an XML parser, and
 * keeps the whole document beside it. FromMemory cuts out the tag and looks up width, height and
 * viewBox through Attribute; Length and ViewBox turn the quoted text into numbers. A missing
 * attribute and one that does not parse both come back empty, so they take the same fallback.
 */
#include "engine/io/VectorImage.h"

#include <array>
#include <charconv>
#include <optional>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The value of attribute `name` inside the tag text, without quotes.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        // The name must follow white space, so a search for width does not stop at stroke-width.
        bool wordStart = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' ||
                                    tag[at - 1] == '\t' || tag[at - 1] == '\r');
        size_t pos = at + name.size();
        // Moves the search on before any continue, or the same match would be found forever.
        at = pos;
        if (!wordStart) continue;
        while (pos < tag.size() && (tag[pos] == ' ' || tag[pos] == '\t' || tag[pos] == '\n')) ++pos;
        if (pos >= tag.size() || tag[pos] != '=') continue;
        ++pos;
        while (pos < tag.size() && (tag[pos] == ' ' || tag[pos] == '\t' || tag[pos] == '\n')) ++pos;
        if (pos >= tag.size() || (tag[pos] != '"' && tag[pos] != '\'')) continue;
        char quote = tag[pos++];
        size_t close = tag.find(quote, pos);
        if (close == std::string_view::npos) return std::nullopt;
        return tag.substr(pos, close - pos);
    }
    return std::nullopt;
}

// A length in user units; percentages and unknown units give nothing, so the viewBox decides.
std::optional<float> Length(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || value <= 0) return std::nullopt;
    // What follows the number is the unit: 24px gives 24, while 50% leaves a percent sign and
    // gives nothing.
    std::string_view unit(end, static_cast<size_t>(text.data() + text.size() - end));
    if (unit.empty() || unit == "px") return value;
    return std::nullopt;
}

std::optional<std::array<float, 4>> ViewBox(std::string_view text) {
    std::array<float, 4> box{};
    const char* p = text.data();
    const char* end = text.data() + text.size();
    // Fewer than four numbers give nothing; text after the fourth is not looked at.
    for (float& v : box) {
        while (p < end && (*p == ' ' || *p == ',' || *p == '\t' || *p == '\n')) ++p;
        auto result = std::from_chars(p, end, v);
        if (result.ec != std::errc()) return std::nullopt;
        p = result.ptr;
    }
    return box;
}
}  // namespace

std::shared_ptr<VectorImage> VectorImage::FromMemory(std::string name, std::string svg) {
    size_t start = svg.find("<svg");
    size_t close = start == std::string::npos ? start : svg.find('>', start);
    if (close == std::string::npos) {
        Log::Error("VectorImage " + name + ": no <svg> element");
        return nullptr;
    }
    // A view into svg, so the lookups must be done before svg is moved into the image below.
    std::string_view tag(svg.data() + start, close - start);
    auto image = std::make_shared<VectorImage>();
    auto read = [&](std::string_view attribute, auto parse) -> decltype(parse(std::string_view())) {
        auto value = Attribute(tag, attribute);
        return value ? parse(*value) : std::nullopt;
    };
    auto width = read("width", Length);
    auto height = read("height", Length);
    auto box = read("viewBox", ViewBox);
    // Each side falls back on its own: width 48, no height and a viewBox of 0 0 24 12 give 48 by
    // 12. With neither source the side is 0, which is logged but still returns an image.
    image->width_ = width ? *width : box ? (*box)[2] : 0;
    image->height_ = height ? *height : box ? (*box)[3] : 0;
    if (image->width_ <= 0 || image->height_ <= 0)
        Log::Warning("VectorImage " + name + ": no size in the <svg> element");
    image->name_ = std::move(name);
    image->svg_ = std::move(svg);
    return image;
}

std::span<const std::string_view> VectorImage::ResourceExtensions() {
    // Static, because the returned span only points at the array.
    static constexpr std::array<std::string_view, 1> kExtensions{".svg"};
    return kExtensions;
}

}  // namespace engine
