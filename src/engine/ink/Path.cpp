#include "engine/ink/Path.h"

#include <charconv>

namespace engine::ink {

Path Path::Parse(std::string_view text) {
    Path path;
    if (text.empty()) return path;
    if (text.front() == '.') {
        path.relative = true;
        text.remove_prefix(1);
    }
    while (true) {
        const size_t dot = text.find('.');
        const std::string_view part = text.substr(0, dot);
        PathComponent comp;
        int32_t index = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), index);
        if (!part.empty() && ec == std::errc() && end == part.data() + part.size() && index >= 0) {
            comp.index = index;
        } else {
            comp.name = std::string(part);
        }
        path.components.push_back(std::move(comp));
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    return path;
}

}  // namespace engine::ink
