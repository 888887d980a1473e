#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/CSVHelper.h"
#include "engine/core/Enum.h"

// How the tables spell values: numbers culture-invariant, booleans "True"/"False" in any case,
// enumeration members by their exact name (never by number).
namespace TableCells {

std::optional<int> TryInt(std::string_view cell);
std::optional<float> TryFloat(std::string_view cell);
// A cell that does not parse reads as 0 (or false), as the tables expect.
int Int(std::string_view cell);
float Float(std::string_view cell);
// A line's number by column: an empty cell reads 0, as the tables expect; a cell that holds no
// number (a word, NaN, a value beyond the type) is logged with its table, line and column and
// reads as `fallback`, the column's default.
int Int(const CSVHelper::Line& line, std::string_view column, int fallback = 0);
float Float(const CSVHelper::Line& line, std::string_view column, float fallback = 0.0f);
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
