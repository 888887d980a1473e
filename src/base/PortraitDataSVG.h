#pragma once

#include <string>

// The eight vector parts of a portrait, by image name; empty until the generator draws them.
struct PortraitDataSVG {
    std::string shape;
    std::string eye;
    std::string mouth;
    std::string beard;
    std::string dress;
    std::string accesoire;
    std::string nose;
    std::string hair;
};
