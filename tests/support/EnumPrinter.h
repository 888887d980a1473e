#pragma once

#include <ostream>

#include "engine/core/Enum.h"

// In every test through the precompiled header. Without it, googletest prints an enum
// parameter as its bytes, and the bytes land in the test's name; printed by name, a test keeps
// its name when the enum's numbering moves.
template <typename E>
requires requires(E e) { EnumEntries(e); }
void PrintTo(const E& value, std::ostream* os) { *os << engine::Enum<E>::Name(value); }

// The key enums live in their own namespace, where argument lookup searches.
namespace keys {
using ::PrintTo;
}
