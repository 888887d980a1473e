/*
 * Plays the prison scripts of the four chapters along all their choices and checks what they
 * decide and tell. Script loads the JSON for a chapter and language, Prepare fills in the
 * variables the game would supply, and EveryWayThrough walks the story, handing each text and each
 * end to callbacks. The English decisions serve as the reference for the translations. A separate
 * test follows the third arrest in chapter 1 and checks that its wording fits the week.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ink/Story.h"
#include "narrative/NarrativeVariables.h"
#include "scenes/PlayerInPrisonScene.h"
#include "support/ContentSource.h"
#include "support/StoryWalk.h"

namespace {

using Chapter = GameSystemData::Chapter;

// The path is relative to the source directory. A file that cannot be opened yields an empty
// string instead of an error, which is why the chapter test asserts that each script is not empty
// before walking it.
std::string ReadSource(const std::string& path) {
    std::ifstream file(ContentSource::SourceDir() + "/" + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// What a custody decided.
struct Decision {
    std::string consequence, closeHideout, closeWorkshop;
    int weeks = 0;
    // Needed to compare whole maps of decisions between two languages.
    friend bool operator==(const Decision&, const Decision&) = default;
};

struct Setting {
    int arrests;
    bool hideout, workshop, fellow;
    const char* gender;
    int week = 2;
};

// Builds 4 x 2 x 2 x 3 = 48 settings. The workshop is always the opposite of the hideout, so each
// setting has exactly one of the two, and the gender follows the fellow flag instead of adding
// another dimension. Weeks 5, 6 and 9 stand for the time before protective custody, with it, and
// with the camp as well.
std::vector<Setting> Settings() {
    std::vector<Setting> settings;
    for (int arrests : {0, 1, 2, 4})
        for (bool hideout : {false, true})
            for (bool fellow : {false, true})
                for (int week : {5, 6, 9})
                    settings.push_back(
                        {arrests, hideout, !hideout, fellow, fellow ? "female" : "male", week});
    return settings;
}

void Prepare(engine::ink::Story& story, const Setting& s) {
    NarrativeVariables::SetString(story, "memberOnes_sur_name", "Ilse");
    NarrativeVariables::SetString(story, "memberOnes_full_name", "Ilse Roth");
    NarrativeVariables::SetString(story, "memberOnes_gender", s.gender);
    // Without a fellow the name is left unset, so a text that still needs one can be caught by the
    // check in EveryDecision.
    if (s.fellow) NarrativeVariables::SetString(story, "memberTwos_full_name", "Kurt Arndt");
    NarrativeVariables::SetBool(story, "has_hideout", s.hideout);
    NarrativeVariables::SetBool(story, "has_workshop", s.workshop);
    NarrativeVariables::SetInt(story, "timesPlayerWasArrested", s.arrests);
    NarrativeVariables::SetInt(story, "week", s.week);
}

// Every way through the script by its choices, each decision keyed by the choices taken.
std::map<std::vector<int>, Decision> EveryDecision(const std::string& json, const Setting& s) {
    return EveryWayThrough<Decision>(
        json, [&](engine::ink::Story& story) { Prepare(story, s); },
        [](engine::ink::Story& story) {
            // Read when a way through has ended, so these are the final values after all choices
            // on that way.
            return Decision{NarrativeVariables::GetString(story, "consequence"),
                            NarrativeVariables::GetString(story, "close_hideout"),
                            NarrativeVariables::GetString(story, "close_workshop"),
                            NarrativeVariables::GetInt(story, "weeksSpentInPrison")};
        },
        [&](const std::string& text) {
            // The runner would put a stand-in's name where a fellow is missing.
            if (!s.fellow) {
                EXPECT_EQ(text.find("memberTwos"), std::string::npos) << text;
            }
        });
}

// An empty abbreviation selects the base script, which is the English one; "de" gives the same
// path with "_de" before ".json".
std::string Script(Chapter chapter, const std::string& abbreviation) {
    std::string path = "content/Resources/" + PlayerInPrisonScene::ScriptOf(chapter);
    if (!abbreviation.empty()) path += "_" + abbreviation;
    return ReadSource(path + ".json");
}

class PrisonContentTest : public ::testing::TestWithParam<Chapter> {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
};

TEST_P(PrisonContentTest, everyWayThroughEndsInAConsequenceAndEveryLanguageDecidesAlike) {
    const std::string english = Script(GetParam(), "");
    ASSERT_FALSE(english.empty());
    // Filled from the English script alone, which is enough because every translation has to
    // produce equal decisions.
    std::set<std::string> reached;
    for (const Setting& s : Settings()) {
        SCOPED_TRACE("arrests " + std::to_string(s.arrests) + (s.hideout ? " hideout" : "") +
                     (s.fellow ? " fellow" : ""));
        const auto decisions = EveryDecision(english, s);
        ASSERT_FALSE(decisions.empty());
        for (const auto& [path, decision] : decisions) {
            reached.insert(decision.consequence);
            EXPECT_TRUE(decision.consequence == "GOT_FREE" || decision.consequence == "INJURED" ||
                        decision.consequence == "CONCENTRATION_CAMP" ||
                        decision.consequence == "KILLED")
                << decision.consequence;
            EXPECT_GE(decision.weeks, 0);
            EXPECT_LE(decision.weeks, 3);
            // A script may close only what the setting has; an empty value means that it closes
            // nothing.
            EXPECT_TRUE(decision.closeHideout.empty() || s.hideout);
            EXPECT_TRUE(decision.closeWorkshop.empty() || s.workshop);
        }
        for (const char* language : {"de", "fr", "sp", "ru", "ja", "sch"}) {
            const std::string translated = Script(GetParam(), language);
            ASSERT_FALSE(translated.empty()) << language;
            // The maps are keyed by the choices taken, so a translation with a missing or
            // additional choice fails here even if its outcomes agree.
            EXPECT_EQ(EveryDecision(translated, s), decisions) << language;
        }
    }
    // Checked once all settings are through: each chapter must be able to lead to all four
    // consequences, though no single setting has to.
    EXPECT_EQ(reached,
              (std::set<std::string>{"GOT_FREE", "INJURED", "CONCENTRATION_CAMP", "KILLED"}));
}

// Everything a third arrest in chapter 1 can tell, over all its ways through.
std::string ThirdArrestTold(const std::string& language, int week) {
    // The texts of all ways are joined, so a word counts as told if any way contains it. The int
    // result is a dummy, as only the text callback matters here.
    std::string told;
    EveryWayThrough<int>(
        Script(Chapter::Chapter1, language),
        [&](engine::ink::Story& story) {
            // Two earlier arrests make this the third one.
            Prepare(story, {2, false, false, false, "male", week});
        },
        [](engine::ink::Story&) { return 0; }, [&](const std::string& text) { told += text; });
    return told;
}

// Protective custody came by decree on 28 February 1933 and the Oranienburg camp opened on
// 21 March; the week rows of 6 and 27 March are the first that follow each.
TEST(PrisonCustodyDates, aThirdArrestNamesOnlyWhatExistedInItsWeek) {
    engine::Log::SetEcho(false);
    struct Words {
        const char *language, *custody, *camp;
    };
    // The first column is the script's suffix, the other two are the words searched for in that
    // language, spelled as its script has them.
    const Words kWords[] = {{"", "protective custody", "Oranienburg"},
                            {"de", "Schutzhaft", "Oranienburg"},
                            {"fr", "détention de protection", "Oranienburg"},
                            {"sp", "detención preventiva", "Oranienburg"},
                            {"ru", "превентивное", "Ораниенбург"},
                            {"ja", "保護拘禁", "オラニエンブルク"},
                            {"sch", "保护性拘留", "奥拉宁堡"}};
    struct Case {
        int week;
        bool custody, camp;
    };
    // Weeks 5 and 6 lie on either side of the custody decree, 8 and 9 on either side of the camp's
    // opening. The step from 6 to 9 matches the three weeks between 6 and 27 March.
    for (const Words& words : kWords)
        for (const Case& c : {Case{1, false, false}, Case{5, false, false}, Case{6, true, false},
                              Case{8, true, false}, Case{9, true, true}, Case{20, true, true}}) {
            SCOPED_TRACE(std::string(words.language) + " week " + std::to_string(c.week));
            const std::string told = ThirdArrestTold(words.language, c.week);
            // Compares in both directions: the word must appear from its week on and must be
            // absent before it.
            EXPECT_EQ(told.find(words.custody) != std::string::npos, c.custody) << told;
            EXPECT_EQ(told.find(words.camp) != std::string::npos, c.camp) << told;
        }
}

INSTANTIATE_TEST_SUITE_P(Chapters, PrisonContentTest,
                         ::testing::Values(Chapter::Chapter1, Chapter::Chapter2, Chapter::Chapter3,
                                           Chapter::Chapter4),
                         [](const auto& info) { return engine::Enum<Chapter>::Name(info.param); });

}  // namespace
