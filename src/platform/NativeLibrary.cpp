/*
 * Opens the platform library once, looks up entry points by name and remembers the results,
 * including failures. One lock guards the whole state, and each public call that needs the library
 * opens it first. A resolver, when set, replaces the file entirely.
 */
#include "platform/NativeLibrary.h"

#include <dlfcn.h>

#include <cstdlib>
#include <map>
#include <mutex>

#include "engine/core/Log.h"
#include "platform/RuntimeSettings.h"

namespace Vexa {
namespace {

struct LibraryState {
    std::mutex lock;
    bool tried = false;
    void* handle = nullptr;
    NativeLibrary::Resolver resolver;
    // Null is stored too, so a missing entry point is neither searched for nor reported again. The
    // transparent comparison allows lookup by string_view.
    std::map<std::string, void*, std::less<>> entries;
};

LibraryState& State() {
    static LibraryState state;
    return state;
}

// The caller holds the lock. A failed open also counts as tried, so the warning appears once until
// Reset.
void OpenLocked(LibraryState& state) {
    if (state.tried) return;
    state.tried = true;
    if (state.resolver) return;
    const std::string path = NativeLibrary::Path();
    state.handle = path.empty() ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!state.handle) {
        const char* reason = path.empty() ? "no library is named" : dlerror();
        engine::Log::Warning("Platform\tThe platform library \"" + path +
                             "\" is not supported here (" + (reason ? reason : "unknown") +
                             "); the game runs without platform services.");
    }
}

}  // namespace

std::string NativeLibrary::Path() {
    // A variable that is set but empty still wins and means no library at all.
    if (const char* chosen = std::getenv("GAME_PLATFORM_LIBRARY")) return chosen;
    return ContentManagement::Runtime::RuntimeSettings::NativeLibraryPath();
}

bool NativeLibrary::Available() {
    LibraryState& state = State();
    std::lock_guard guard(state.lock);
    OpenLocked(state);
    return state.handle || state.resolver;
}

void* NativeLibrary::Symbol(std::string_view name, bool required) {
    LibraryState& state = State();
    std::lock_guard guard(state.lock);
    OpenLocked(state);
    if (auto found = state.entries.find(name); found != state.entries.end()) return found->second;
    void* entry = nullptr;
    const std::string key(name);
    if (state.resolver) {
        // Runs under the lock, so a resolver must not call back into NativeLibrary.
        entry = state.resolver(key);
    } else if (state.handle) {
        entry = dlsym(state.handle, key.c_str());
    }
    // Without a library the open already said so; a library that lacks one entry says which.
    if (!entry && required && (state.handle || state.resolver))
        engine::Log::Error("Platform\t" + key + " is not supported by the platform library.");
    state.entries.emplace(key, entry);
    return entry;
}

// Pointers obtained earlier may dangle once the library is closed; callers must ask again.
void NativeLibrary::Reset() {
    LibraryState& state = State();
    std::lock_guard guard(state.lock);
    if (state.handle) dlclose(state.handle);
    state.handle = nullptr;
    state.tried = false;
    state.resolver = nullptr;
    state.entries.clear();
}

void NativeLibrary::UseResolver(Resolver resolver) {
    // Before the lock is taken, because Reset locks the same non-recursive mutex.
    Reset();
    std::lock_guard guard(State().lock);
    State().resolver = std::move(resolver);
}

}  // namespace Vexa
