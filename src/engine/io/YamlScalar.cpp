#include "engine/io/YamlScalar.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/io/TextTools.h"

namespace engine {
namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

// Words some YAML reader takes for null or a boolean (1.1 and 1.2), compared ignoring case so
// odd spellings are quoted too.
constexpr std::array<std::string_view, 14> kSpecialWords{
    "null", "true", "false", "yes", "no", "on", "off", "y", "n", "~", "<<", "=", ".inf", ".nan"};

std::string EnsureFloatLooking(std::string text) {
    if (text.find_first_of(".eEn") == std::string::npos) text += ".0";
    return text;
}

template <class T>
std::string FormatSpecial(T value) {
    if (std::isnan(value)) return ".nan";
    return value < 0 ? "-.inf" : ".inf";
}

template <class T>
std::optional<T> ParseSpecial(std::string_view text) {
    if (text == ".inf" || text == ".Inf" || text == ".INF" || text == "+.inf" || text == "+.Inf" ||
        text == "+.INF")
        return std::numeric_limits<T>::infinity();
    if (text == "-.inf" || text == "-.Inf" || text == "-.INF")
        return -std::numeric_limits<T>::infinity();
    if (text == ".nan" || text == ".NaN" || text == ".NAN")
        return std::numeric_limits<T>::quiet_NaN();
    return std::nullopt;
}
}  // namespace

bool YamlScalar::IsNullWord(std::string_view text) {
    return text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL";
}

bool YamlScalar::NeedsQuotes(std::string_view text) {
    if (text.empty()) return true;
    const unsigned char first = static_cast<unsigned char>(text.front());
    // Numbers, dates, times and sexagesimals all begin like this; none is worth the risk.
    if ((first >= '0' && first <= '9') || first == '+' || first == '-' || first == '.') return true;
    if (std::string_view("?:,[]{}#&*!|>'\"%@`\\ \t").find(static_cast<char>(first)) !=
        std::string_view::npos)
        return true;
    if (text.back() == ' ' || text.back() == '\t' || text.back() == ':') return true;
    for (auto word : kSpecialWords)
        if (EqualsIgnoreCase(text, word)) return true;
    if (text.find(": ") != std::string_view::npos || text.find(" #") != std::string_view::npos)
        return true;
    bool ascii = true;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f) return true;
        if (c >= 0x80) ascii = false;
        // NEL, the line and paragraph separators and the byte-order mark break lines or vanish.
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x85)
            return true;
        if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
            (static_cast<unsigned char>(text[i + 2]) == 0xA8 ||
             static_cast<unsigned char>(text[i + 2]) == 0xA9))
            return true;
        if (c == 0xEF && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xBB &&
            static_cast<unsigned char>(text[i + 2]) == 0xBF)
            return true;
    }
    return !ascii && !TextTools::IsValidUtf8(text);
}

std::string YamlScalar::FormatFloat(float value) {
    if (!std::isfinite(value)) return FormatSpecial(value);
    return EnsureFloatLooking(TextTools::FormatFloat(value));
}

std::string YamlScalar::FormatDouble(double value) {
    if (!std::isfinite(value)) return FormatSpecial(value);
    return EnsureFloatLooking(TextTools::FormatDouble(value));
}

std::optional<bool> YamlScalar::ParseBool(std::string_view text) {
    if (text == "true" || text == "True" || text == "TRUE") return true;
    if (text == "false" || text == "False" || text == "FALSE") return false;
    return std::nullopt;
}

std::optional<double> YamlScalar::ParseDouble(std::string_view text) {
    if (auto special = ParseSpecial<double>(text)) return special;
    return TextTools::ParseDouble(text);
}

std::optional<float> YamlScalar::ParseFloat(std::string_view text) {
    if (auto special = ParseSpecial<float>(text)) return special;
    return TextTools::ParseFloat(text);
}

std::optional<long long> YamlScalar::ParseSigned(std::string_view text) {
    return TextTools::ParseInt64(text);
}

std::optional<unsigned long long> YamlScalar::ParseUnsigned(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    unsigned long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace engine
