#pragma once

#include <cstdint>
#include <deque>

#include "engine/core/Math.h"

namespace engine {

// The game's one random source. Seedable for reproducible runs; tests can script the next
// raw draws (each a value in [0, 1)) to force outcomes.
class Random {
public:
    // [min, max) for integers; returns min when max <= min.
    static int Range(int min, int max);
    // [min, max] for floats.
    static float Range(float min, float max);
    static float value();
    static Vector2 insideUnitCircle();
    static void InitState(std::uint32_t seed);

    static void Script(std::initializer_list<double> draws);
    static void ClearScript();
    // The raw draw that makes Range(min, max) return result.
    static double DrawFor(int result, int min, int max);

private:
    static double Next();
};

}  // namespace engine
