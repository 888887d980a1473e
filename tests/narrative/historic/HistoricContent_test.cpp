/*
 * Plays each historic scene's story along every path of choices, for several player profiles and
 * languages, and checks that the endings are consistent. Prepare fills in the story's variables,
 * and EveryOutcome passes it to EveryWayThrough together with a reader for the results, which
 * yields a map from the choices taken to an Outcome. The English script is the reference that each
 * translation must match path by path. Further tests scan the script sources for their declared
 * variables and compare the case table with the scene names.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ink/Story.h"
#include "narrative/NarrativeVariables.h"
#include "scenes/HistoricEventScene.h"
#include "support/ContentSource.h"
#include "support/StoryWalk.h"

namespace {

// A missing file reads as an empty string, so callers check for that first and can name the scene
// or language that lacks its script.
std::string ReadSource(const std::string& path) {
    std::ifstream file(ContentSource::SourceDir() + "/" + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The extension is left off because the same base name serves the .json and the .ink file. English
// has no suffix, while "de" adds "_de".
std::string ScriptPath(const std::string& scene, const std::string& abbreviation) {
    std::string path = "content/Resources/" + HistoricEventScene::ScriptOf(scene);
    if (!abbreviation.empty()) path += "_" + abbreviation;
    return path;
}

// What a historic story decided for the player.
struct Outcome {
    // The first two act as flags, 0 or 1. The weeks come from heat_multiplicator and must be above
    // zero exactly when there is an arrest.
    int arrested = 0, injured = 0, weeks = 0;
    std::string reason;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// The player characters a story must tell alike in its choices' outcomes.
struct Player {
    const char* view;
    int skill;
    bool jewish, black, homosexual;
};
// The skill values lie low, high and in between, and each of the three flags is true for one
// profile and false for the others, so a script's conditions meet differing values.
constexpr Player kPlayers[] = {{"Communist", 2, false, false, false},
                               {"SocialDemocrat", 8, true, false, true},
                               {"ChristianConservative", 5, false, true, false}};

// The first name set here is also what the outcome test looks for in the told text, so the two
// must change together.
void Prepare(engine::ink::Story& story, const Player& p) {
    NarrativeVariables::SetString(story, "members_sur_name", "Grete");
    NarrativeVariables::SetString(story, "members_last_name", "Wendt");
    NarrativeVariables::SetString(story, "members_full_name", "Grete Wendt");
    NarrativeVariables::SetString(story, "members_gender", "female");
    // One value serves all three skills, so the profiles never mix a high skill with a low one.
    for (const char* skill : {"conspiracy", "propaganda", "empathy"})
        NarrativeVariables::SetInt(story, skill, p.skill);
    NarrativeVariables::SetString(story, "political_view", p.view);
    NarrativeVariables::SetBool(story, "is_jewish", p.jewish);
    NarrativeVariables::SetBool(story, "member_is_black", p.black);
    NarrativeVariables::SetBool(story, "member_is_homosexual", p.homosexual);
}

// If told is given, the text passed to the callback is appended to it across all paths. Callers
// use it to look for words and to compare languages, not to read one path.
std::map<std::vector<int>, Outcome> EveryOutcome(const std::string& json, const Player& p,
                                                 std::string* told = nullptr) {
    return EveryWayThrough<Outcome>(
        json, [&](engine::ink::Story& story) { Prepare(story, p); },
        [](engine::ink::Story& story) {
            return Outcome{NarrativeVariables::GetInt(story, "arrested_after_scene"),
                           NarrativeVariables::GetInt(story, "injured_after_scene"),
                           NarrativeVariables::GetInt(story, "heat_multiplicator"),
                           NarrativeVariables::GetString(story, "reason_for_arrest")};
        },
        [&](const std::string& text) {
            // Interpolated names only: a raw variable name or brace would reach the player.
            EXPECT_EQ(text.find("members_"), std::string::npos) << text;
            // These are expectations and not assertions, so a faulty passage is reported and the
            // walk goes on to find others.
            EXPECT_EQ(text.find_first_of("{}"), std::string::npos) << text;
            if (told) *told += text;
        });
}

// What each scene can lead to; a scene told as it should be can reach each of these.
struct SceneCase {
    const char* scene;
    // Both values are binding: true demands at least one path with that result, and false forbids
    // it on every path.
    bool canArrest, canInjure;
};
constexpr SceneCase kScenes[] = {
    {"HE_ReichstagFire", true, false},   {"HE_Boycott", false, true},
    {"HE_BookBurning", true, false},     {"HE_OlympicOpening", true, false},
    {"HE_OlympicClosing", false, false}, {"HE_FirstDeportation", true, false},
    {"HE_WinterRelief", true, false},    {"HE_FebruaryRaid", true, true},
    {"HE_BattleForTheCity", true, true}, {"HE_Liberation", false, false},
};

void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.scene; }

class HistoricContentTest : public ::testing::TestWithParam<SceneCase> {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
};

// The English outcomes are worked out anew for each profile, since a translation is only
// comparable with a walk made by the same player.
TEST_P(HistoricContentTest, everyWayThroughEndsInAnOutcomeAndEveryLanguageDecidesAlike) {
    const SceneCase& c = GetParam();
    const std::string english = ReadSource(ScriptPath(c.scene, "") + ".json");
    ASSERT_FALSE(english.empty()) << c.scene;
    // Declared outside the profile loop, because a result counts for the scene if any one profile
    // can reach it.
    bool arrests = false, injures = false;
    for (const Player& p : kPlayers) {
        SCOPED_TRACE(p.view);
        std::string told;
        const auto outcomes = EveryOutcome(english, p, &told);
        // Two different paths are the least that a single real choice produces.
        ASSERT_GE(outcomes.size(), 2u) << "a historic scene offers the player a choice";
        for (const auto& [path, outcome] : outcomes) {
            EXPECT_TRUE(outcome.arrested == 0 || outcome.arrested == 1);
            EXPECT_TRUE(outcome.injured == 0 || outcome.injured == 1);
            // An arrest names its offence and how long the police remember it; no arrest, none.
            EXPECT_EQ(outcome.arrested == 1, !outcome.reason.empty()) << outcome.reason;
            EXPECT_EQ(outcome.arrested == 1, outcome.weeks > 0) << outcome.weeks;
            arrests |= outcome.arrested == 1;
            injures |= outcome.injured == 1;
        }
        EXPECT_NE(told.find("Grete"), std::string::npos) << "told from the player's eyes";
        for (const char* language : {"de", "fr", "sp", "ru", "ja", "sch"}) {
            const std::string translated = ReadSource(ScriptPath(c.scene, language) + ".json");
            ASSERT_FALSE(translated.empty()) << language;
            std::string toldThere;
            const auto there = EveryOutcome(translated, p, &toldThere);
            // Equal counts, together with every translated path being found in the English map,
            // mean that both have the same set of paths. Either check alone would let a missing or
            // an additional branch pass.
            EXPECT_EQ(there.size(), outcomes.size()) << language;
            for (const auto& [path, outcome] : there) {
                auto same = outcomes.find(path);
                // This has to stop the test, as the lines below read through the iterator.
                ASSERT_NE(same, outcomes.end()) << language;
                // The offence is written in the file's language; the rest must agree.
                EXPECT_EQ(outcome.arrested, same->second.arrested) << language;
                EXPECT_EQ(outcome.injured, same->second.injured) << language;
                EXPECT_EQ(outcome.weeks, same->second.weeks) << language;
                EXPECT_EQ(outcome.reason.empty(), same->second.reason.empty()) << language;
            }
            // Text identical to the English means the language file is merely a copy, which the
            // outcome checks could not notice.
            EXPECT_NE(toldThere, told) << language << " is not translated";
        }
    }
    // For HE_Boycott, for example, no path of any profile may end in an arrest and at least one
    // must end in an injury.
    EXPECT_EQ(arrests, c.canArrest);
    EXPECT_EQ(injures, c.canInjure);
}

// This reads the .ink source and not the .json, as it looks for declarations by their written
// form.
TEST_P(HistoricContentTest, theScriptDeclaresOnlyWhatTheSceneExchangesWithIt) {
    static const std::set<std::string> kExchanged{"members_sur_name",
                                                  "members_last_name",
                                                  "members_full_name",
                                                  "members_gender",
                                                  "conspiracy",
                                                  "propaganda",
                                                  "empathy",
                                                  "political_view",
                                                  "member_is_black",
                                                  "member_is_homosexual",
                                                  "is_jewish",
                                                  "arrested_after_scene",
                                                  "injured_after_scene",
                                                  "reason_for_arrest",
                                                  "heat_multiplicator",
                                                  "narrativeOutcome"};
    // Matches VAR at the start of a line, after optional blanks, and captures the name: "VAR
    // is_jewish = false" gives is_jewish. A declaration behind comment slashes does not match.
    const std::regex declaration(R"(^\s*VAR\s+(\w+))");
    for (const char* language : {"", "de", "fr", "sp", "ru", "ja", "sch"}) {
        const std::string source = ReadSource(ScriptPath(GetParam().scene, language) + ".ink");
        ASSERT_FALSE(source.empty()) << language;
        std::set<std::string> declared;
        std::istringstream lines(source);
        for (std::string line; std::getline(lines, line);) {
            std::smatch match;
            if (std::regex_search(line, match, declaration)) declared.insert(match[1]);
        }
        for (const std::string& name : declared)
            EXPECT_TRUE(kExchanged.count(name)) << language << ": " << name;
        // Only these two are required in every script. The other exchanged names are permitted but
        // may be left out.
        for (const char* outcome : {"arrested_after_scene", "injured_after_scene"})
            EXPECT_TRUE(declared.count(outcome)) << language << ": " << outcome;
    }
}

// The scene name becomes part of the test name, so it must be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, HistoricContentTest, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.scene); });

// The loop finds scenes without a case. The size comparison covers the other direction and fails
// when a case names a scene that is not in the list.
TEST(HistoricContent, everySceneOfTheDateTablesHasAScriptCase) {
    std::set<std::string> cased;
    for (const SceneCase& c : kScenes) cased.insert(c.scene);
    for (std::string_view scene : HistoricEventScene::Names())
        EXPECT_TRUE(cased.count(std::string(scene))) << scene;
    EXPECT_EQ(cased.size(), HistoricEventScene::Names().size());
}

}  // namespace
