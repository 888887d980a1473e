#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// How scalar text maps to values, the same way for the writer and the reader.
class YamlScalar {
public:
    // True when the plain form of `text` would not read back as that string: it would be null,
    // a boolean or a number under YAML 1.1 or 1.2, or YAML syntax (indicators, ": ", " #",
    // outer blanks, control characters, line breaks).
    static bool NeedsQuotes(std::string_view text);
    static bool IsNullWord(std::string_view text);

    // Floats always carry a '.', an exponent or a YAML special (".inf", ".nan") so no reader
    // takes them for integers; "-0.0" keeps its sign.
    static std::string FormatFloat(float value);
    static std::string FormatDouble(double value);

    static std::optional<bool> ParseBool(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<long long> ParseSigned(std::string_view text);
    static std::optional<unsigned long long> ParseUnsigned(std::string_view text);
};

}  // namespace engine
