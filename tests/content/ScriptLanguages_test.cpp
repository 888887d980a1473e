/*
 * Plays each script through in English and in its translations from the same set-ups and compares
 * the variables at the endings. The VAR lines and comparisons of the English .ink source yield the
 * variables and the starts; EveryEnding runs the compiled .json from one start and returns the
 * endings by path. A separate test demands that the files exist, which lets the path test pass
 * over a missing translation. The last test keeps the list of folders complete.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ink/Story.h"
#include "support/ContentSource.h"
#include "support/StoryWalk.h"

// Every narrative script is told in every language, and each telling decides what the English
// one decides: the same choices on the same paths, and the same variables at every ending.

namespace {

namespace fs = std::filesystem;

// These suffixes stand again in the pattern in EnglishScripts, and both must change together: a
// suffix missing there would make its translations count as English scripts.
constexpr const char* kLanguages[] = {"de", "fr", "sp", "ru", "ja", "sch"};
constexpr const char* kFolders[] = {"MemberEvents", "MissionEvents", "Prison", "Historic",
                                    "PlayerEvents"};

// The offence an arrest is booked for is written in the script's own language.
const std::set<std::string> kWrittenInTheLanguage{"reason_for_arrest"};

std::string Resources() { return ContentSource::SourceDir() + "/content/Resources"; }

// A file that cannot be opened reads as an empty string, which the path test relies on to notice a
// missing script.
std::string Read(const std::string& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The English scripts of a folder, as "Folder/name"; a translation carries a language suffix.
std::vector<std::string> EnglishScripts(const std::string& folder) {
    const std::regex translated(R"(_(de|fr|sp|ru|ja|sch)$)");
    std::vector<std::string> scripts;
    for (const auto& entry : fs::directory_iterator(Resources() + "/" + folder)) {
        if (entry.path().extension() != ".ink") continue;
        const std::string stem = entry.path().stem().string();
        if (!std::regex_search(stem, translated)) scripts.push_back(folder + "/" + stem);
    }
    // The order of directory entries is unspecified; sorting gives the same order of scripts on
    // every run.
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}

// What the English source declares: each variable with the kind of its default value.
struct Declared {
    std::map<std::string, engine::ink::VariableValue> defaults;
    // Each string variable with the texts the script compares it against.
    std::map<std::string, std::set<std::string>> compared;
};

Declared Declarations(const std::string& source) {
    Declared d;
    // The lazy group leaves trailing space to the end of the pattern, so the value arrives
    // trimmed. The match covers the whole line, so a VAR in the middle of other text is ignored.
    const std::regex declaration(R"(^\s*VAR\s+(\w+)\s*=\s*(.*?)\s*$)");
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (!std::regex_match(line, m, declaration)) continue;
        const std::string value = m[2];
        // The spelling of the value decides the type, which later picks the setter in Prepare. A
        // quoted text loses its first and last character: "female" with its quotes is 8 long, and
        // 6 are kept. Anything else goes to std::stoi, which throws if it does not begin with a
        // whole number.
        if (value == "true" || value == "false")
            d.defaults[m[1]] = value == "true";
        else if (!value.empty() && value.front() == '"')
            d.defaults[m[1]] = value.substr(1, value.size() - 2);
        else
            d.defaults[m[1]] = std::stoi(value);
    }
    // The raw string needs its own delimiter because the pattern contains )" itself. It finds ==
    // and != alike, with the variable on the left.
    const std::regex comparison(R"re((\w+)\s*[!=]=\s*"([^"]*)")re");
    for (auto it = std::sregex_iterator(source.begin(), source.end(), comparison);
         it != std::sregex_iterator(); ++it) {
        const std::string name = (*it)[1];
        // The count comes first so that the lookup by [] never adds a name the script did not
        // declare.
        if (d.defaults.count(name) && std::holds_alternative<std::string>(d.defaults[name]))
            d.compared[name].insert((*it)[2]);
    }
    return d;
}

// One way the game can set a story up before it begins.
struct Start {
    std::string label;
    bool flags = false;
    int amounts = 0;
    // When false, the names and genders of the memberTwos_ and memberThrees_ variables are left
    // empty.
    bool company = true;
    const char* gender = "female";
    // One string variable and the text to force on it; an empty name means nothing is forced.
    std::string compared, value;
};

// Each variant changes one thing from its low or high base, so the number of starts grows by
// addition and not by combination. A script that compares one variable with two texts gets 2 x (3
// + 2) = 10 starts.
std::vector<Start> Starts(const Declared& d) {
    std::vector<Start> starts;
    for (const bool high : {false, true}) {
        Start s;
        s.label = high ? "high" : "low";
        s.flags = high;
        s.amounts = high ? 50 : 0;
        starts.push_back(s);
        Start alone = s;
        alone.label += ", alone";
        alone.company = false;
        starts.push_back(alone);
        Start men = s;
        men.label += ", men";
        men.gender = "male";
        starts.push_back(men);
        for (const auto& [name, values] : d.compared)
            for (const std::string& value : values) {
                Start chosen = s;
                chosen.label += ", " + name + "=" + value;
                chosen.compared = name;
                chosen.value = value;
                starts.push_back(chosen);
            }
    }
    return starts;
}

// The length is tested first because the subtraction is unsigned and would wrap around for a name
// shorter than the suffix.
bool EndsWith(const std::string& name, const char* suffix) {
    const std::string s(suffix);
    return name.size() >= s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0;
}

// Sets only variables the English script declares. The name's ending is tried before the type, and
// strings that match no rule keep their default, as does a number called "outcome".
void Prepare(engine::ink::Story& story, const Declared& d, const Start& s) {
    auto& vars = story.VariablesState();
    for (const auto& [name, value] : d.defaults) {
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        const bool second =
            name.rfind("memberTwos_", 0) == 0 || name.rfind("memberThrees_", 0) == 0;
        if (EndsWith(name, "_sur_name"))
            vars.SetString(name, second && !s.company ? "" : "Ida");
        else if (EndsWith(name, "_last_name"))
            vars.SetString(name, second && !s.company ? "" : "Brandt");
        else if (EndsWith(name, "_full_name"))
            vars.SetString(name, second && !s.company ? "" : "Ida Brandt");
        else if (EndsWith(name, "_gender"))
            vars.SetString(name, second && !s.company ? "" : s.gender);
        else if (name == "date")
            vars.SetString(name, "24 April 1933");
        else if (std::holds_alternative<bool>(value))
            vars.SetBool(name, s.flags);
        else if (std::holds_alternative<int>(value) && name != "outcome")
            vars.SetInt(name, s.amounts);
    }
    // Comes after the loop so that the chosen text wins over a value set there, as for a compared
    // variable ending in "_gender".
    if (!s.compared.empty()) vars.SetString(s.compared, s.value);
}

// Every declared variable at an ending, as text; a text the language writes itself counts only
// as written or not.
using Ending = std::map<std::string, std::string>;

// Strings keep quotes so that the text "true" and the flag true stay different. The bool branch
// must precede the last one, where std::to_string would turn true into "1".
std::string Text(const engine::ink::VariableValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>)
                return "\"" + v + "\"";
            else if constexpr (std::is_same_v<T, bool>)
                return v ? "true" : "false";
            else
                return std::to_string(v);
        },
        value);
}

// The callbacks set a story up, read its variables at an ending and take in its text. The result
// is keyed by path, which lets the caller match endings across languages. All text is appended to
// `told`, which must not be null.
std::map<std::vector<int>, Ending> EveryEnding(const std::string& json, const Declared& d,
                                               const Start& s, std::string* told) {
    return EveryWayThrough<Ending>(
        json, [&](engine::ink::Story& story) { Prepare(story, d, s); },
        [&](engine::ink::Story& story) {
            Ending ending;
            for (const auto& [name, unused] : d.defaults) {
                auto value = story.VariablesState().Get(name);
                // A variable the translation lacks is recorded and not skipped, so it shows as a
                // difference from the English value.
                if (!value) {
                    ending[name] = "undeclared";
                    continue;
                }
                // Text adds quotes, so an empty string is compared as a pair of them.
                ending[name] = kWrittenInTheLanguage.count(name)
                                   ? (Text(*value) == "\"\"" ? "unwritten" : "written")
                                   : Text(*value);
            }
            return ending;
        },
        [&](const std::string& text) {
            // A brace left in the text is a token or a condition the compiler did not see.
            EXPECT_EQ(text.find_first_of("{}"), std::string::npos) << text;
            *told += text;
        });
}

class ScriptLanguagesTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
};

// The two checks work together: a source without its compiled story, or the reverse, fails the
// first, and a language with neither passes that one and fails the second.
TEST_P(ScriptLanguagesTest, everyScriptIsToldInEveryLanguage) {
    const auto scripts = EnglishScripts(GetParam());
    ASSERT_FALSE(scripts.empty()) << GetParam();
    for (const std::string& script : scripts) {
        ASSERT_TRUE(fs::exists(Resources() + "/" + script + ".json")) << script;
        for (const std::string language : kLanguages) {
            const std::string base = Resources() + "/" + script + "_" + language;
            const bool there = fs::exists(base + ".ink");
            EXPECT_EQ(there, fs::exists(base + ".json")) << script << " " << language;
            EXPECT_TRUE(there) << script << " has no " << language;
        }
    }
}

TEST_P(ScriptLanguagesTest, everyLanguageDecidesAsTheEnglishOnEveryPath) {
    for (const std::string& script : EnglishScripts(GetParam())) {
        SCOPED_TRACE(script);
        // Taken from the English source alone and used for every language, so all tellings get the
        // same starts and are asked for the same variables.
        const Declared declared = Declarations(Read(Resources() + "/" + script + ".ink"));
        ASSERT_FALSE(declared.defaults.empty());
        const std::string english = Read(Resources() + "/" + script + ".json");
        ASSERT_FALSE(english.empty());
        for (const Start& start : Starts(declared)) {
            SCOPED_TRACE(start.label);
            std::string told;
            const auto endings = EveryEnding(english, declared, start, &told);
            ASSERT_FALSE(endings.empty());
            for (const std::string language : kLanguages) {
                const std::string json =
                    Read(Resources() + "/" + script + "_" + language + ".json");
                if (json.empty()) continue;  // the check above reports a missing language
                SCOPED_TRACE(language);
                std::string toldThere;
                const auto there = EveryEnding(json, declared, start, &toldThere);
                // Equal counts together with every English path being found mean that both
                // tellings have exactly the same paths.
                EXPECT_EQ(there.size(), endings.size());
                for (const auto& [path, ending] : endings) {
                    auto same = there.find(path);
                    ASSERT_NE(same, there.end()) << "a path of the English is missing";
                    // The lookup by name cannot miss, since both endings were filled from the same
                    // declarations.
                    for (const auto& [name, value] : ending)
                        EXPECT_EQ(same->second.at(name), value) << name;
                }
                // A start the script has no scene for tells nothing in any language.
                if (!told.empty()) {
                    // Compares all the text gathered from this start at once, so a name or a line
                    // that reads the same in both languages does no harm.
                    EXPECT_NE(toldThere, told) << "told in English";
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, ScriptLanguagesTest, ::testing::ValuesIn(kFolders),
                         [](const auto& info) { return std::string(info.param); });

// The developers' own scenes, which no player reaches: the older epilogue scene and the test
// story view, told in English only.
constexpr const char* kDeveloperFolders[] = {"Epilogue", "Tests"};

// A folder left out of kFolders would have its scripts passed over by the tests above without a
// failure; this finds it by walking the whole resource tree.
TEST(ScriptLanguages, everyFolderOfScriptsIsChecked) {
    std::set<std::string> checked(std::begin(kFolders), std::end(kFolders));
    const std::set<std::string> developers(std::begin(kDeveloperFolders),
                                           std::end(kDeveloperFolders));
    for (const auto& entry : fs::recursive_directory_iterator(Resources())) {
        if (entry.path().extension() != ".ink") continue;
        // Only the name of the directory directly around the script counts, at whatever depth it
        // lies.
        const std::string folder = entry.path().parent_path().filename().string();
        if (developers.count(folder)) continue;
        EXPECT_TRUE(checked.count(folder)) << entry.path();
    }
}

}  // namespace
