#pragma once

#include <string>

namespace engine::ink {

// Formats a float the way compiled stories were authored and tested against: the shortest
// text that reads back to the same double, "2.5", "0.6666666666666666", "1e+21".
std::string FormatNumber(double value);

}  // namespace engine::ink
