#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"

// How the tables spell values: numbers culture-invariant, booleans "True"/"False" in any case,
// enumeration members by their exact name (never by number).
namespace TableCells {

std::optional<int> TryInt(std::string_view cell);
std::optional<float> TryFloat(std::string_view cell);
// A cell that does not parse reads as 0 (or false), as the tables expect.
int Int(std::string_view cell);
float Float(std::string_view cell);
bool Bool(std::string_view cell);
// The shortest invariant text that reads back as the same number ("2.5", "7", "-0.25").
std::string Format(float value);

template <class E>
std::optional<E> Enum(std::string_view cell) {
    for (const auto& entry : engine::Enum<E>::Entries())
        if (entry.name == cell) return entry.value;
    return std::nullopt;
}

}  // namespace TableCells
