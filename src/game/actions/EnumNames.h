#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Enum.h"

namespace keys {

// Table cells name members exactly; engine::Enum::Parse would also take a number, which a
// cell must never do.
template <class E>
std::optional<E> ParseName(std::string_view text) {
    for (const auto& entry : engine::Enum<E>::Entries())
        if (entry.name == text) return entry.value;
    return std::nullopt;
}

template <class E>
std::string Name(E value) {
    return engine::Enum<E>::Name(value);
}

}  // namespace keys
