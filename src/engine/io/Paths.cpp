#include "engine/io/Paths.h"

#include <cstdlib>

namespace engine {
namespace {
constexpr const char* kGameFolder = "resistance";

std::string FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : std::string();
}

std::string WithoutTrailingSeparator(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}
}  // namespace

std::string Paths::PersistentDataPath() {
    if (!persistentOverride_.empty()) return persistentOverride_;
    if (auto path = FromEnvironment("GAME_PERSISTENT_DATA_PATH"); !path.empty())
        return WithoutTrailingSeparator(path);
    if (auto xdg = FromEnvironment("XDG_DATA_HOME"); !xdg.empty())
        return WithoutTrailingSeparator(xdg) + "/" + kGameFolder;
    if (auto home = FromEnvironment("HOME"); !home.empty())
        return WithoutTrailingSeparator(home) + "/.local/share/" + kGameFolder;
    return std::string("./") + kGameFolder;
}

std::string Paths::DataPath() {
    if (!dataOverride_.empty()) return dataOverride_;
    if (auto path = FromEnvironment("GAME_DATA_PATH"); !path.empty())
        return WithoutTrailingSeparator(path);
    return GAME_DEFAULT_DATA_PATH;
}

std::string Paths::StreamingAssetsPath() { return DataPath() + "/StreamingAssets"; }

std::string Paths::ResourcesPath() { return DataPath() + "/Resources"; }

void Paths::SetOverrides(std::string persistentDataPath, std::string dataPath) {
    persistentOverride_ = WithoutTrailingSeparator(std::move(persistentDataPath));
    dataOverride_ = WithoutTrailingSeparator(std::move(dataPath));
}

}  // namespace engine
