#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/StudioBus.h"
#include "engine/audio/StudioEventDescription.h"

namespace engine {

// The audio-middleware stand-in: buses by path and event descriptions from banks, mixed
// through the engine's own audio. "bus:/" always exists; every other bus hangs below it.
class StudioSystem {
public:
    using ClipLoader = std::function<std::shared_ptr<const AudioClip>(std::string_view clip)>;

    // Adds the bank's buses and events; an event path seen before is replaced.
    static void AddBank(const StudioBank& bank);
    // A bank written as YAML (StudioBank's fields); false, with one error line naming the
    // source, when it does not read.
    static bool LoadBank(std::string_view yaml, std::string_view source);
    static std::shared_ptr<StudioBus> AddBus(std::string_view path);
    static void AddEvent(StudioEventDescription event);

    // Null (and a warning) for a path no bank declared.
    static std::shared_ptr<StudioBus> GetBus(std::string_view path);
    static const StudioEventDescription* GetEvent(std::string_view path);

    // How layer clips are found by name; by default Resources::Load<AudioClip>.
    static void SetClipLoader(ClipLoader loader);
    static std::shared_ptr<const AudioClip> LoadClip(std::string_view clip);

    // Forgets banks, buses and the loader; tests call it between cases.
    static void Reset();
};

}  // namespace engine
