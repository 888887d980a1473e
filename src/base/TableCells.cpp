#include "base/TableCells.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

}  // namespace

namespace TableCells {

std::optional<int> TryInt(std::string_view cell) {
    cell = Trim(cell);
    if (!cell.empty() && cell.front() == '+') cell.remove_prefix(1);
    if (cell.empty()) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (error != std::errc{} || end != cell.data() + cell.size()) return std::nullopt;
    return value;
}

std::optional<float> TryFloat(std::string_view cell) {
    cell = Trim(cell);
    if (!cell.empty() && cell.front() == '+') cell.remove_prefix(1);
    if (cell.empty()) return std::nullopt;
    float value = 0;
    auto [end, error] =
        std::from_chars(cell.data(), cell.data() + cell.size(), value, std::chars_format::fixed);
    if (error != std::errc{} || end != cell.data() + cell.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

int Int(std::string_view cell) { return TryInt(cell).value_or(0); }

float Float(std::string_view cell) { return TryFloat(cell).value_or(0.0f); }

namespace {

template <class T>
T Number(const CSVHelper::Line& line, std::string_view column, T fallback,
         std::optional<T> (*parse)(std::string_view)) {
    const std::string_view cell = line[column];
    if (Trim(cell).empty()) return T{};
    if (std::optional<T> value = parse(cell)) return *value;
    const std::string& table = line.TableName();
    engine::Log::Warning("Data\t" + (table.empty() ? std::string("a table") : table) + " line " +
                         std::to_string(line.LineIndex() + 2) + ", column " + std::string(column) +
                         ": '" + std::string(cell) + "' is not a number; it reads as " +
                         Format(static_cast<float>(fallback)) + "\n");
    return fallback;
}

}  // namespace

int Int(const CSVHelper::Line& line, std::string_view column, int fallback) {
    return Number<int>(line, column, fallback, &TryInt);
}

float Float(const CSVHelper::Line& line, std::string_view column, float fallback) {
    return Number<float>(line, column, fallback, &TryFloat);
}

bool Bool(std::string_view cell) {
    cell = Trim(cell);
    if (cell.size() != 4) return false;
    const char* word = "true";
    for (size_t i = 0; i < 4; ++i)
        if (std::tolower(static_cast<unsigned char>(cell[i])) != word[i]) return false;
    return true;
}

std::string Format(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, end) : std::string("0");
}

}  // namespace TableCells
