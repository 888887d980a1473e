#include "engine/io/PlayerPrefs.h"

#include <map>
#include <optional>
#include <variant>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Yaml.h"

namespace engine {
namespace {
using Value = std::variant<int, float, std::string>;
using Store = std::map<std::string, Value, std::less<>>;

struct PrefsFile {
    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
    std::map<std::string, std::string> strings;

    template <class V>
    void Fields(V& v) {
        v("ints", ints);
        v("floats", floats);
        v("strings", strings);
    }
};

std::optional<Store>& Loaded() {
    static std::optional<Store> store;
    return store;
}

Store ReadStore() {
    Store store;
    const std::string path = PlayerPrefs::FilePath();
    if (!Files::Exists(path)) return store;
    auto text = Files::ReadText(path);
    PrefsFile file;
    IoResult result = text ? Yaml::Read(*text, file) : IoResult::Failure("cannot read the file");
    if (!result) {
        // Kept for a look later, and out of the way so the next save starts clean.
        const std::string aside = path + ".damaged";
        std::error_code ec;
        std::filesystem::rename(path, aside, ec);
        Log::Error("PlayerPrefs: damaged settings file, kept as " + aside +
                   ", using defaults: " + result.error);
        return store;
    }
    for (auto& [key, value] : file.ints) store.insert_or_assign(key, value);
    for (auto& [key, value] : file.floats) store.insert_or_assign(key, value);
    for (auto& [key, value] : file.strings) store.insert_or_assign(key, std::move(value));
    return store;
}

Store& Prefs() {
    auto& loaded = Loaded();
    if (!loaded) loaded = ReadStore();
    return *loaded;
}

template <class T>
const T* Find(std::string_view key) {
    auto& store = Prefs();
    auto it = store.find(key);
    return it == store.end() ? nullptr : std::get_if<T>(&it->second);
}

void Set(std::string_view key, Value value) {
    auto& store = Prefs();
    if (auto it = store.find(key); it != store.end())
        it->second = std::move(value);
    else
        store.emplace(std::string(key), std::move(value));
}
}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Set(key, value); }

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) { return Prefs().contains(key); }

void PlayerPrefs::DeleteKey(std::string_view key) {
    auto& store = Prefs();
    if (auto it = store.find(key); it != store.end()) store.erase(it);
}

void PlayerPrefs::DeleteAll() { Prefs().clear(); }

bool PlayerPrefs::Save() {
    PrefsFile file;
    for (const auto& [key, value] : Prefs()) {
        if (auto* i = std::get_if<int>(&value))
            file.ints.emplace(key, *i);
        else if (auto* f = std::get_if<float>(&value))
            file.floats.emplace(key, *f);
        else
            file.strings.emplace(key, std::get<std::string>(value));
    }
    std::string text;
    if (IoResult written = Yaml::Write(file, text); !written) {
        Log::Error("PlayerPrefs: " + written.error);
        return false;
    }
    return static_cast<bool>(Files::WriteAtomic(FilePath(), text));
}

std::string PlayerPrefs::FilePath() { return Paths::PersistentDataPath() + "/prefs.yaml"; }

void PlayerPrefs::ResetForTests() { Loaded().reset(); }

}  // namespace engine
