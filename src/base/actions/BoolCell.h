#pragma once

#include <optional>
#include <string_view>

// "True" or "False" in any case, surrounding blanks allowed; anything else is no boolean, so a
// reader can tell a bad cell from a plain "False".
namespace BoolCell {
std::optional<bool> Read(std::string_view cell);
}
