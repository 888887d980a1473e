#pragma once

#include <string>

namespace engine {

// The folders the game reads and writes. Paths come back without a trailing separator, so
// callers join with "/" + name.
class Paths {
public:
    // GAME_PERSISTENT_DATA_PATH, else $XDG_DATA_HOME/resistance, else ~/.local/share/resistance.
    static std::string PersistentDataPath();
    // GAME_DATA_PATH, else the data folder the build fills.
    static std::string DataPath();
    static std::string StreamingAssetsPath();
    static std::string ResourcesPath();

    // Empty strings go back to the environment and the defaults. TemporaryPaths uses this.
    static void SetOverrides(std::string persistentDataPath, std::string dataPath);
    static const std::string& PersistentOverride() { return persistentOverride_; }
    static const std::string& DataOverride() { return dataOverride_; }

private:
    static inline std::string persistentOverride_;
    static inline std::string dataOverride_;
};

}  // namespace engine
