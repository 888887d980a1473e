#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Stored settings by key, kept in one file in the persistent folder ("prefs.yaml"), read on
// first use and written atomically by Save(). Values are read one by one: an unreadable one
// falls back to its default alone; a file that breaks off is kept aside as
// "prefs.yaml.damaged" and what was read before the break is kept. Setting a key with another type
// replaces it; a getter of the wrong type gives its default.
class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();

    // What Save would write, taken where the settings live (the main thread), so that the slow
    // durable write can happen on another thread.
    struct Snapshot {
        std::string path;
        std::string text;
        std::uint64_t generation = 0;
    };
    static std::optional<Snapshot> TakeSnapshot();
    // Writes the snapshot unless one taken later is on disk already; safe on any thread.
    static bool WriteSnapshot(const Snapshot& snapshot);

    static std::string FilePath();
    // Forgets what is in memory, as a restart would; the file is read again on next use.
    static void ResetForTests();
};

}  // namespace engine
