#include "game/GameIO.h"

#include <cstdlib>
#include <map>

namespace {

std::map<std::string, std::string, std::less<>>& Settings() {
    static std::map<std::string, std::string, std::less<>> settings;
    return settings;
}

std::string FromEnvironment(const char* name, std::string_view fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : std::string(fallback);
}

}  // namespace

namespace GameIO {

std::string DataPath() { return FromEnvironment("GAME_DATA_PATH", "data"); }

std::string StreamingAssetsPath() { return FromEnvironment("GAME_STREAMING_ASSETS_PATH", DataPath() + "/StreamingAssets"); }

std::string PersistentDataPath() { return FromEnvironment("GAME_PERSISTENT_DATA_PATH", "."); }

bool HasKey(std::string_view key) { return Settings().find(key) != Settings().end(); }

std::string GetString(std::string_view key, std::string_view defaultValue) {
    auto it = Settings().find(key);
    return it == Settings().end() ? std::string(defaultValue) : it->second;
}

int GetInt(std::string_view key, int defaultValue) {
    auto it = Settings().find(key);
    if (it == Settings().end()) return defaultValue;
    char* end = nullptr;
    long value = std::strtol(it->second.c_str(), &end, 10);
    return end && *end == '\0' ? static_cast<int>(value) : defaultValue;
}

void SetString(std::string_view key, std::string_view value) { Settings()[std::string(key)] = std::string(value); }

void SetInt(std::string_view key, int value) { Settings()[std::string(key)] = std::to_string(value); }

void DeleteKey(std::string_view key) {
    auto it = Settings().find(key);
    if (it != Settings().end()) Settings().erase(it);
}

void DeleteAll() { Settings().clear(); }

void Save() {}

}  // namespace GameIO
