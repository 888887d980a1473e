#include "engine/ink/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine::ink {

namespace {

// The general layout keeps at least seven places before it falls back to an exponent.
constexpr int kPlainDigits = 7;

}  // namespace

std::string FormatNumber(double value) {
    const float single = static_cast<float>(value);
    if (std::isnan(single)) return "NaN";
    if (std::isinf(single)) return single > 0 ? "Infinity" : "-Infinity";
    const std::string sign = std::signbit(single) ? "-" : "";
    if (single == 0.0f) return sign + "0";
    char buf[32];
    const auto res =
        std::to_chars(buf, buf + sizeof(buf), std::fabs(single), std::chars_format::scientific);
    const std::string sci(buf, res.ptr);
    const size_t e = sci.find('e');
    std::string digits = sci.substr(0, e);
    if (digits.size() > 1) digits.erase(1, 1);
    const int count = static_cast<int>(digits.size());
    // How many of the digits stand before the decimal point (0 or less: zeros after it).
    const int point = std::atoi(sci.c_str() + e + 1) + 1;
    if (point > std::max(count, kPlainDigits) || point < -3) {
        std::string mantissa = digits.substr(0, 1);
        if (count > 1) mantissa += "." + digits.substr(1);
        const int exponent = point - 1;
        std::string shown = std::to_string(std::abs(exponent));
        if (shown.size() < 2) shown.insert(0, "0");
        return sign + mantissa + "E" + (exponent < 0 ? "-" : "+") + shown;
    }
    if (point <= 0) return sign + "0." + std::string(static_cast<size_t>(-point), '0') + digits;
    if (point >= count) return sign + digits + std::string(static_cast<size_t>(point - count), '0');
    return sign + digits.substr(0, static_cast<size_t>(point)) + "." +
           digits.substr(static_cast<size_t>(point));
}

}  // namespace engine::ink
