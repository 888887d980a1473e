#include <charconv>
#include <limits>

#include "engine/io/TextTools.h"

namespace engine {
namespace {
template <class T>
std::string Shortest(T value) {
    char buffer[64];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    T value{};
    std::from_chars_result result;
    if constexpr (std::is_floating_point_v<T>)
        result = std::from_chars(text.data(), text.data() + text.size(), value,
                                 std::chars_format::general);
    else
        result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

std::string TextTools::FormatFloat(float value) { return Shortest(value); }

std::string TextTools::FormatDouble(double value) { return Shortest(value); }

std::optional<int> TextTools::ParseInt(std::string_view text) { return ParseWhole<int>(text); }

std::optional<long long> TextTools::ParseInt64(std::string_view text) {
    return ParseWhole<long long>(text);
}

std::optional<float> TextTools::ParseFloat(std::string_view text) {
    return ParseWhole<float>(text);
}

std::optional<double> TextTools::ParseDouble(std::string_view text) {
    return ParseWhole<double>(text);
}

}  // namespace engine
