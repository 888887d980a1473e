#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// One parser event, borrowed from the parser until its next step.
struct YamlEvent {
    enum class Type {
        None,
        StreamStart,
        StreamEnd,
        DocumentStart,
        DocumentEnd,
        Alias,
        Scalar,
        SequenceStart,
        SequenceEnd,
        MappingStart,
        MappingEnd,
    };
    Type type = Type::None;
    std::string_view value;   // scalar text
    std::string_view anchor;  // anchor on a node, or the name an alias refers to
    std::string_view tag;
    bool plain = false;    // a plain (unquoted) scalar
    std::size_t line = 0;  // 1-based
};

}  // namespace engine
