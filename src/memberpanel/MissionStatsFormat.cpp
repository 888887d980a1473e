#include "memberpanel/MissionStatsFormat.h"

#include <array>
#include <charconv>

std::string MissionStatsFormat::Percent(float fraction) {
    const float percent = fraction * 100.0f;
    return std::to_string(engine::Mathf::RoundToInt(percent)) + "%";
}

std::string MissionStatsFormat::Decimal(float value) {
    std::array<char, 64> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                std::chars_format::fixed);
    if (result.ec != std::errc()) return "0";
    return std::string(buffer.data(), result.ptr);
}

std::string MissionStatsFormat::Influence(int value) {
    if (value == 0) return "-";
    if (value > 0) return "+" + std::to_string(value);
    return std::to_string(value);
}

std::string MissionStatsFormat::Range(int min, int max) {
    if (min == max) return std::to_string(min);
    return std::to_string(min) + "-" + std::to_string(max);
}

engine::Color MissionStatsFormat::BarColour(float value, float maxValue, bool positive,
                                            const BarColours& colours) {
    const float fraction = maxValue != 0 ? value / maxValue : 0.0f;
    // The preparation's boundaries are compared on the fraction itself: turning it round first
    // (1 - 0.8) would land a hair below 0.2 and colour an exact 0.8 green.
    if (positive) {
        if (fraction > 0.8f) return colours.green;
        if (fraction < 0.45f) return colours.red;
        return colours.yellow;
    }
    if (fraction < 0.2f) return colours.green;
    if (fraction > 0.55f) return colours.red;
    return colours.yellow;
}
