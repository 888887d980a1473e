#include "base/GameIO.h"

#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"

namespace GameIO {

std::string DataPath() { return engine::Paths::DataPath(); }
std::string StreamingAssetsPath() { return engine::Paths::StreamingAssetsPath(); }
std::string PersistentDataPath() { return engine::Paths::PersistentDataPath(); }

bool HasKey(std::string_view key) { return engine::PlayerPrefs::HasKey(key); }
std::string GetString(std::string_view key, std::string_view defaultValue) {
    return engine::PlayerPrefs::GetString(key, defaultValue);
}
int GetInt(std::string_view key, int defaultValue) {
    return engine::PlayerPrefs::GetInt(key, defaultValue);
}
float GetFloat(std::string_view key, float defaultValue) {
    return engine::PlayerPrefs::GetFloat(key, defaultValue);
}
void SetString(std::string_view key, std::string_view value) {
    engine::PlayerPrefs::SetString(key, value);
}
void SetInt(std::string_view key, int value) { engine::PlayerPrefs::SetInt(key, value); }
void SetFloat(std::string_view key, float value) { engine::PlayerPrefs::SetFloat(key, value); }
void DeleteKey(std::string_view key) { engine::PlayerPrefs::DeleteKey(key); }
void DeleteAll() { engine::PlayerPrefs::DeleteAll(); }
void Save() { engine::PlayerPrefs::Save(); }

}  // namespace GameIO
