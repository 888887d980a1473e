#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine::ink {

// One scalar field of a JSON object as the loader collects it, and an object's fields.
using JsonScalar = std::variant<std::monostate, bool, int64_t, double, std::string>;
using JsonFields = std::vector<std::pair<std::string, JsonScalar>>;

}  // namespace engine::ink
