#include "engine/audio/StudioSystem.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/Yaml.h"

namespace engine {

namespace {

struct Registry {
    std::map<std::string, std::shared_ptr<StudioBus>, std::less<>> buses;
    std::map<std::string, StudioEventDescription, std::less<>> events;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
    StudioSystem::ClipLoader loader = [](std::string_view clip) {
        return Resources::Load<AudioClip>(clip);
    };
};

Registry& R() {
    static Registry registry;
    return registry;
}

std::shared_ptr<StudioBus> Root() {
    auto& buses = R().buses;
    auto it = buses.find("bus:/");
    if (it != buses.end()) return it->second;
    auto root = std::make_shared<StudioBus>("bus:/", nullptr);
    buses.emplace("bus:/", root);
    return root;
}

}  // namespace

std::shared_ptr<StudioBus> StudioSystem::AddBus(std::string_view path) {
    auto root = Root();
    if (path == "bus:/") return root;
    auto& buses = R().buses;
    if (auto it = buses.find(path); it != buses.end()) return it->second;
    if (!path.starts_with("bus:/")) {
        Log::Warning("Studio: bus path " + std::string(path) + " does not start with bus:/");
        return nullptr;
    }
    auto bus = std::make_shared<StudioBus>(std::string(path), root);
    buses.emplace(std::string(path), bus);
    return bus;
}

void StudioSystem::AddEvent(StudioEventDescription event) {
    std::string path = event.path;
    R().events.insert_or_assign(std::move(path), std::move(event));
}

void StudioSystem::AddBank(const StudioBank& bank) {
    for (const std::string& bus : bank.buses) AddBus(bus);
    for (const StudioEventDescription& e : bank.events) {
        if (!GetBus(e.bus)) continue;
        AddEvent(e);
    }
}

bool StudioSystem::LoadBank(std::string_view yaml, std::string_view source) {
    StudioBank bank;
    IoResult result = Yaml::Read(yaml, bank);
    if (!result) {
        Log::Error(std::string(source) + ": " + result.error);
        return false;
    }
    AddBank(bank);
    return true;
}

std::shared_ptr<StudioBus> StudioSystem::GetBus(std::string_view path) {
    if (path == "bus:/") return Root();
    auto& buses = R().buses;
    if (auto it = buses.find(path); it != buses.end()) return it->second;
    Log::Warning("Studio: no bus " + std::string(path));
    return nullptr;
}

const StudioEventDescription* StudioSystem::GetEvent(std::string_view path) {
    auto& events = R().events;
    auto it = events.find(path);
    return it == events.end() ? nullptr : &it->second;
}

void StudioSystem::SetClipLoader(ClipLoader loader) {
    R().loader = std::move(loader);
    R().clips.clear();
}

std::shared_ptr<const AudioClip> StudioSystem::LoadClip(std::string_view clip) {
    Registry& r = R();
    if (auto it = r.clips.find(clip); it != r.clips.end()) return it->second;
    std::shared_ptr<const AudioClip> loaded = r.loader ? r.loader(clip) : nullptr;
    if (!loaded) Log::Warning("Studio: clip " + std::string(clip) + " not found");
    r.clips.emplace(std::string(clip), loaded);
    return loaded;
}

void StudioSystem::Reset() { R() = Registry{}; }

}  // namespace engine
