#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Vexa {

// The platform's native library, opened by path on first use and asked for each entry point by
// name, so another platform's library can take the desktop one's place without a rebuild.
// Nothing here throws: an entry point that cannot be had is "not supported", said once.
class NativeLibrary {
public:
    using Resolver = std::function<void*(std::string_view name)>;

    // The entry point, or null when the library or the symbol is missing.
    // An entry point that is not `required` is one only some platforms have; its absence is
    // not worth a line.
    template <class Fn>
    static Fn* Entry(std::string_view name, bool required = true) {
        return reinterpret_cast<Fn*>(Symbol(name, required));
    }
    static void* Symbol(std::string_view name, bool required = true);

    // Whether the library could be opened (opens it when not yet tried).
    static bool Available();
    // The file the next open uses: GAME_PLATFORM_LIBRARY, else the one the runtime settings
    // name.
    static std::string Path();

    // Closes the library and forgets every entry point; the next use opens it again. A test
    // may hand entry points of its own instead of a file.
    static void Reset();
    static void UseResolver(Resolver resolver);
};

}  // namespace Vexa
