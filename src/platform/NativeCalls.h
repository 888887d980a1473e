#pragma once

#include "engine/core/Event.h"
#include "platform/NativeLibrary.h"

namespace Vexa {

// A service's events are raised only when someone listens, as its callers expect.
template <class... Args>
void RaiseIfHeard(engine::Event<Args...>& event, Args... args) {
    if (event.HasSubscribers()) event.Raise(args...);
}

// Calls the entry point when the library has it; a missing one is "not supported", said by the
// library loader, and false here.
template <class Fn, class... A>
bool CallNative(const char* name, A... args) {
    Fn* entry = NativeLibrary::Entry<Fn>(name);
    if (!entry) return false;
    entry(args...);
    return true;
}

}  // namespace Vexa
