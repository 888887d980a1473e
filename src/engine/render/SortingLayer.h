#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named draw layers in back-to-front order. "Default" always exists; the game declares the
// rest once at start-up. Renderers and canvases sort by layer, then by their order in it.
class SortingLayer {
public:
    // Appends the names not yet known, in the given order, after the existing ones.
    static void Define(const std::vector<std::string>& names);
    // The layer's place in the draw order; an unknown name logs once and reads as Default.
    static int ValueOf(std::string_view name);
    static bool Exists(std::string_view name);
    static const std::vector<std::string>& Layers();
    static void Reset();
};

}  // namespace engine
