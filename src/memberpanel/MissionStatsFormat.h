#pragma once

#include <string>

#include "engine/core/Math.h"

// How the mission-stats panel writes its numbers and picks its bar colours; kept apart from the
// widget so the rules can be checked without a scene.
struct MissionStatsFormat {
    struct BarColours {
        engine::Color red{1, 0, 0, 1};
        engine::Color yellow{1, 235.f / 255.f, 4.f / 255.f, 1};
        engine::Color green{0, 1, 0, 1};
    };

    // A fraction as a whole percentage, an exact half going to the even neighbour ("62%").
    static std::string Percent(float fraction);
    // The shortest plain decimal that reads back to the same value ("2", "0.85"), never in
    // exponent form.
    static std::string Decimal(float value);
    // A morale or energy change: "-" for none, "+5" for a gain, "-5" for a loss.
    static std::string Influence(int value);
    // "10" when both ends agree, "9-11" otherwise.
    static std::string Range(int min, int max);
    // The bar colour of a value on a bar running from 0 to `maxValue`. A positive bar (the
    // preparation) is good when full, a negative one (the danger) when empty. A bar without a
    // range reads as empty.
    static engine::Color BarColour(float value, float maxValue, bool positive,
                                   const BarColours& colours);
};
