#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/NativeMessage.h"

namespace Vexa {

// Booleans cross the bridge as the texts "1" and "0"; numbers as decimal text.
class InteropUtil {
public:
    static std::string BoolToString(bool value) { return value ? "1" : "0"; }
    static bool StringToBool(std::string_view text) { return text == "1"; }
    static bool StringIsInteropBool(std::string_view text) { return text == "1" || text == "0"; }

    static std::optional<std::int64_t> ParseInteger(std::string_view text);
    static std::size_t Count(const NativeArguments& arguments);
    // The argument at `index`, empty when the list is shorter or the entry absent.
    static std::string At(const NativeArguments& arguments, std::size_t index);
};

}  // namespace Vexa
