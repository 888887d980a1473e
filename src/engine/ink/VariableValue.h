#pragma once

#include <string>
#include <variant>

namespace engine::ink {

// A variable's value as the game reads and writes it. Lists and divert targets, which the
// game cannot build itself, are handed out as their text ("a, b" and the target's path).
using VariableValue = std::variant<int, float, std::string, bool>;

}  // namespace engine::ink
