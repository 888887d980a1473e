#include "engine/core/Event.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Built on first use, so events in any translation unit may register during static start-up.
std::vector<StaticEvents::Entry>& Registry() {
    static std::vector<StaticEvents::Entry> entries;
    return entries;
}

}  // namespace

void StaticEvents::Add(Entry entry) { Registry().push_back(entry); }

void StaticEvents::Remove(const void* event) {
    std::erase_if(Registry(), [event](const Entry& e) { return e.event == event; });
}

void StaticEvents::ClearAll() {
    for (const Entry& e : Registry()) e.clear(e.event);
}

}  // namespace engine
