#pragma once

#include <string>

namespace engine::ink {

// Prints a story's float the way the runtime our stories are written against does: its
// single-precision value in the fewest digits that read back to it, in the general layout,
// "2.5", "0.6666667", "1E+21", "1E-05", "-0".
std::string FormatNumber(double value);

}  // namespace engine::ink
