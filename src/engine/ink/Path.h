#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ink {

struct PathComponent {
    int32_t index = -1;
    std::string name;

    bool IsIndex() const { return index >= 0; }
    bool IsParent() const { return index < 0 && name == "^"; }
};

// A dot-separated content path; a leading dot makes it relative to the object holding it.
struct Path {
    bool relative = false;
    std::vector<PathComponent> components;

    static Path Parse(std::string_view text);
};

}  // namespace engine::ink
