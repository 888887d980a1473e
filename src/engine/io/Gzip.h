#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// gzip (RFC 1952) for the cloud container. Decompression stops at a size cap, so a hostile or
// damaged input can neither exhaust memory nor crash; it then gives null and one error line.
class Gzip {
public:
    static constexpr std::size_t kDefaultMaxOutput = 64u << 20;

    static std::string Compress(std::string_view data);
    static std::optional<std::string> Decompress(std::string_view gzip,
                                                 std::size_t maxOutput = kDefaultMaxOutput);
};

}  // namespace engine
