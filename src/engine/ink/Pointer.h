#pragma once

#include <cstdint>

namespace engine::ink {

// A position in the content tree: an element of a container, or (index -1) the container
// itself. container -1 is the null pointer: the flow has nowhere to go.
struct Pointer {
    int32_t container = -1;
    int32_t index = 0;

    bool IsNull() const { return container < 0; }
    static Pointer StartOf(int32_t container) { return Pointer{container, 0}; }
    bool operator==(const Pointer&) const = default;
};

}  // namespace engine::ink
