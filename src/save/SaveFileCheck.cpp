#include "save/SaveFileCheck.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

namespace {

// FNV-1a: no library needed, and any cut or changed byte changes it.
std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace

std::string SaveFileCheck::Digest(std::string_view text) {
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(Fnv1a(text)));
    return buffer;
}

void SaveFileCheck::Seal(std::string& text) {
    if (!text.empty() && text.back() != '\n') text += '\n';
    const std::string line =
        std::string(kPrefix) + std::to_string(text.size()) + " " + Digest(text) + "\n";
    text += line;
}

SaveFileCheck::Result SaveFileCheck::Verify(std::string_view text, std::string& why) {
    std::size_t start = std::string_view::npos;
    if (text.starts_with(kPrefix)) start = 0;
    const std::string marker = "\n" + std::string(kPrefix);
    if (std::size_t found = text.rfind(marker); found != std::string_view::npos) start = found + 1;
    if (start == std::string_view::npos) return Result::Unsealed;

    std::string_view line = text.substr(start);
    const std::size_t end = line.find('\n');
    if (end != std::string_view::npos) {
        if (end + 1 != line.size()) {
            why = "text follows its check line";
            return Result::Broken;
        }
        line.remove_suffix(1);
    }
    line.remove_prefix(kPrefix.size());
    const std::size_t space = line.find(' ');
    std::size_t length = 0;
    const std::string_view lengthText = line.substr(0, space);
    auto [rest, error] =
        std::from_chars(lengthText.data(), lengthText.data() + lengthText.size(), length);
    if (space == std::string_view::npos || error != std::errc() ||
        rest != lengthText.data() + lengthText.size()) {
        why = "its check line is malformed";
        return Result::Broken;
    }
    if (length != start) {
        why = "it holds " + std::to_string(start) + " bytes before its check line, which names " +
              std::to_string(length) + "; it was cut or changed";
        return Result::Broken;
    }
    if (line.substr(space + 1) != Digest(text.substr(0, start))) {
        why = "its content does not match its check line; it was changed after it was written";
        return Result::Broken;
    }
    return Result::Sealed;
}
