#include "engine/io/PlayerPrefs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <variant>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Yaml.h"
#include "engine/io/YamlParser.h"
#include "engine/io/YamlScalar.h"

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

using EventType = YamlEvent::Type;

// Steps over one node and all that it holds; false when the text breaks off inside it.
bool SkipNode(YamlParser& parser) {
    int depth = 0;
    do {
        const EventType type = parser.Current().type;
        if (type == EventType::MappingStart || type == EventType::SequenceStart) ++depth;
        if (type == EventType::MappingEnd || type == EventType::SequenceEnd) --depth;
        if (!parser.Next()) return false;
    } while (depth > 0);
    return true;
}

std::optional<Value> ScalarValue(std::string_view section, const YamlEvent& e) {
    const bool null = e.plain && (e.tag.empty() && YamlScalar::IsNullWord(e.value));
    if (section == "strings") return Value(null ? std::string() : std::string(e.value));
    if (!e.plain) return std::nullopt;
    if (section == "ints") {
        auto parsed = YamlScalar::ParseSigned(e.value);
        if (!parsed || *parsed < std::numeric_limits<int>::min() ||
            *parsed > std::numeric_limits<int>::max())
            return std::nullopt;
        return Value(static_cast<int>(*parsed));
    }
    auto parsed = YamlScalar::ParseFloat(e.value);
    if (!parsed || !std::isfinite(*parsed)) return std::nullopt;
    return Value(*parsed);
}

// Reads the file value by value: a value that does not fit its section is left out alone, and
// a file that breaks off keeps what came before the break. False (with the reason) when the
// text is not a whole settings file.
bool ReadValues(std::string_view text, Store& store, std::string& damage) {
    YamlParser parser(text);
    // The writer ends every line; a value on a line without its end may have been cut short.
    const std::size_t wholeLines =
        static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    auto fail = [&](std::string why) {
        damage = parser.Error().empty() ? std::move(why) : parser.Error();
        return false;
    };
    if (!parser.Next() || parser.Current().type != EventType::StreamStart) return fail("no YAML");
    if (!parser.Next()) return fail("no YAML");
    if (parser.Current().type == EventType::StreamEnd) return true;
    if (parser.Current().type != EventType::DocumentStart || !parser.Next())
        return fail("no YAML document");
    if (parser.Current().type != EventType::MappingStart) return fail("not a mapping of sections");
    if (!parser.Next()) return fail("cut off");
    while (parser.Current().type != EventType::MappingEnd) {
        if (parser.Current().type != EventType::Scalar) return fail("a section without a name");
        const std::string section(parser.Current().value);
        if (!parser.Next()) return fail("cut off");
        const bool known = section == "ints" || section == "floats" || section == "strings";
        if (!known || parser.Current().type != EventType::MappingStart) {
            if (!(known && parser.Current().type == EventType::Scalar))
                Log::Warning("PlayerPrefs: the section '" + section +
                             "' is not one of ours and is left out");
            if (!SkipNode(parser)) return fail("cut off");
            continue;
        }
        if (!parser.Next()) return fail("cut off");
        while (parser.Current().type != EventType::MappingEnd) {
            if (parser.Current().type != EventType::Scalar) return fail("a key that is no name");
            const std::string key(parser.Current().value);
            if (!parser.Next()) return fail("cut off");
            std::optional<Value> value;
            if (parser.Current().type == EventType::Scalar)
                value = ScalarValue(section, parser.Current());
            if (!value) {
                Log::Warning("PlayerPrefs: the stored value of '" + key + "' in " + section +
                             " is unreadable; it falls back to its default");
                if (!SkipNode(parser)) return fail("cut off");
                continue;
            }
            if (parser.Current().line > wholeLines) return fail("cut off");
            // Kept before the next step: a file cut right after this value is still whole up
            // to here.
            store.insert_or_assign(key, std::move(*value));
            if (!parser.Next()) return fail("cut off");
        }
        if (!parser.Next()) return fail("cut off");
    }
    return true;
}

Store ReadStore() {
    Store store;
    const std::string path = PlayerPrefs::FilePath();
    if (!Files::Exists(path)) return store;
    auto text = Files::ReadText(path);
    std::string damage = "cannot read the file";
    if (text && ReadValues(*text, store, damage)) return store;
    // Kept for a look later, and out of the way so the next save starts clean.
    const std::string aside = path + ".damaged";
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    Log::Error("PlayerPrefs: damaged settings file, kept as " + aside + ", keeping the " +
               std::to_string(store.size()) + " settings read before the damage: " + damage);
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

std::optional<PlayerPrefs::Snapshot> PlayerPrefs::TakeSnapshot() {
    static std::uint64_t taken = 0;
    PrefsFile file;
    for (const auto& [key, value] : Prefs()) {
        if (auto* i = std::get_if<int>(&value))
            file.ints.emplace(key, *i);
        else if (auto* f = std::get_if<float>(&value))
            file.floats.emplace(key, *f);
        else
            file.strings.emplace(key, std::get<std::string>(value));
    }
    Snapshot snapshot;
    if (IoResult written = Yaml::Write(file, snapshot.text); !written) {
        Log::Error("PlayerPrefs: " + written.error);
        return std::nullopt;
    }
    snapshot.path = FilePath();
    snapshot.generation = ++taken;
    return snapshot;
}

bool PlayerPrefs::WriteSnapshot(const Snapshot& snapshot) {
    static std::mutex writing;
    static std::uint64_t newestWritten = 0;
    std::lock_guard<std::mutex> guard(writing);
    // An older snapshot landing after a newer one would take settings back.
    if (snapshot.generation < newestWritten) return true;
    newestWritten = snapshot.generation;
    return static_cast<bool>(Files::WriteAtomic(snapshot.path, snapshot.text));
}

bool PlayerPrefs::Save() {
    std::optional<Snapshot> snapshot = TakeSnapshot();
    return snapshot && WriteSnapshot(*snapshot);
}

std::string PlayerPrefs::FilePath() { return Paths::PersistentDataPath() + "/prefs.yaml"; }

void PlayerPrefs::ResetForTests() { Loaded().reset(); }

}  // namespace engine
