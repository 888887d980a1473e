/*
 * Turns bridge texts into integers and reads argument lists, where an absent list counts as empty.
 */
#include "platform/InteropUtil.h"

#include <charconv>

namespace Vexa {

std::optional<std::int64_t> InteropUtil::ParseInteger(std::string_view text) {
    std::int64_t value = 0;
    // from_chars stops at the first character it cannot use, so "42x" leaves end before the x and
    // is refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::size_t InteropUtil::Count(const NativeArguments& arguments) {
    return arguments ? arguments->size() : 0;
}

std::string InteropUtil::At(const NativeArguments& arguments, std::size_t index) {
    if (!arguments || index >= arguments->size() || !(*arguments)[index]) return {};
    return *(*arguments)[index];
}

}  // namespace Vexa
