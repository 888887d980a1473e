#include "base/actions/BoolCell.h"

#include <cctype>

namespace {

bool EqualsIgnoreCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
    return true;
}

}  // namespace

namespace BoolCell {

std::optional<bool> Read(std::string_view cell) {
    while (!cell.empty() && std::isspace(static_cast<unsigned char>(cell.front())))
        cell.remove_prefix(1);
    while (!cell.empty() && std::isspace(static_cast<unsigned char>(cell.back())))
        cell.remove_suffix(1);
    if (EqualsIgnoreCase(cell, "true")) return true;
    if (EqualsIgnoreCase(cell, "false")) return false;
    return std::nullopt;
}

}  // namespace BoolCell
