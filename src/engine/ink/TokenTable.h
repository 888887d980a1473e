#pragma once

#include <cstdint>
#include <string_view>

#include "engine/ink/Opcodes.h"

namespace engine::ink {

struct TokenInfo {
    Op op;
    uint8_t code;
};

// The compiled format's bare-string tokens: control commands, operators and glue.
// Returns false for anything else.
bool LookUpToken(std::string_view token, TokenInfo& info);

}  // namespace engine::ink
