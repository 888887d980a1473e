#include "engine/io/TextTools.h"

namespace engine {

std::vector<std::string_view> TextTools::Split(std::string_view text, char separator, Empty empty) {
    return SplitAny(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string_view> TextTools::SplitAny(std::string_view text,
                                                  std::string_view separators, Empty empty) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        size_t end = text.find_first_of(separators, start);
        std::string_view piece = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (empty == Empty::Keep || !piece.empty()) pieces.push_back(piece);
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

std::string TextTools::ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace engine
