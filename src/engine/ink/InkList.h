#pragma once

#include <cstdint>
#include <vector>

namespace engine::ink {

// A list value: a set of item ids kept in display order (by value, then origin name), plus
// the origins an empty list still remembers so LIST_ALL and friends work on it.
struct InkList {
    std::vector<int32_t> items;
    std::vector<int32_t> emptyOrigins;

    bool Empty() const { return items.empty(); }
    bool Contains(int32_t item) const;
    bool operator==(const InkList& other) const { return items == other.items; }
};

}  // namespace engine::ink
