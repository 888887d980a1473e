#pragma once

#include <string>
#include <string_view>

// The few folder and stored-setting calls the game makes, in one place, so the game does not
// care which engine layer serves them.
namespace GameIO {

std::string DataPath();
std::string StreamingAssetsPath();
std::string PersistentDataPath();

bool HasKey(std::string_view key);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0.0f);
void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void DeleteKey(std::string_view key);
void DeleteAll();
void Save();

}  // namespace GameIO
