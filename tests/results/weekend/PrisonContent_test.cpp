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

std::string ReadSource(const std::string& path) {
    std::ifstream file(ContentSource::SourceDir() + "/" + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// What a custody decided.
struct Decision {
    std::string consequence, closeHideout, closeWorkshop;
    int weeks = 0;
    friend bool operator==(const Decision&, const Decision&) = default;
};

struct Setting {
    int arrests;
    bool hideout, workshop, fellow;
    const char* gender;
};

std::vector<Setting> Settings() {
    std::vector<Setting> settings;
    for (int arrests : {0, 1, 2, 4})
        for (bool hideout : {false, true})
            for (bool fellow : {false, true})
                settings.push_back(
                    {arrests, hideout, !hideout, fellow, fellow ? "female" : "male"});
    return settings;
}

void Prepare(engine::ink::Story& story, const Setting& s) {
    NarrativeVariables::SetString(story, "memberOnes_sur_name", "Ilse");
    NarrativeVariables::SetString(story, "memberOnes_full_name", "Ilse Roth");
    NarrativeVariables::SetString(story, "memberOnes_gender", s.gender);
    if (s.fellow) NarrativeVariables::SetString(story, "memberTwos_full_name", "Kurt Arndt");
    NarrativeVariables::SetBool(story, "has_hideout", s.hideout);
    NarrativeVariables::SetBool(story, "has_workshop", s.workshop);
    NarrativeVariables::SetInt(story, "timesPlayerWasArrested", s.arrests);
}

// Every way through the script by its choices, each decision keyed by the choices taken.
std::map<std::vector<int>, Decision> EveryDecision(const std::string& json, const Setting& s) {
    return EveryWayThrough<Decision>(
        json, [&](engine::ink::Story& story) { Prepare(story, s); },
        [](engine::ink::Story& story) {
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

class PrisonContentTest : public ::testing::TestWithParam<Chapter> {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    static std::string Script(Chapter chapter, const std::string& abbreviation) {
        std::string path = "content/Resources/" + PlayerInPrisonScene::ScriptOf(chapter);
        if (!abbreviation.empty()) path += "_" + abbreviation;
        return ReadSource(path + ".json");
    }
};

TEST_P(PrisonContentTest, everyWayThroughEndsInAConsequenceAndEveryLanguageDecidesAlike) {
    const std::string english = Script(GetParam(), "");
    ASSERT_FALSE(english.empty());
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
            EXPECT_TRUE(decision.closeHideout.empty() || s.hideout);
            EXPECT_TRUE(decision.closeWorkshop.empty() || s.workshop);
        }
        for (const char* language : {"de", "fr", "sp", "ru", "ja", "sch"}) {
            const std::string translated = Script(GetParam(), language);
            ASSERT_FALSE(translated.empty()) << language;
            EXPECT_EQ(EveryDecision(translated, s), decisions) << language;
        }
    }
    EXPECT_EQ(reached,
              (std::set<std::string>{"GOT_FREE", "INJURED", "CONCENTRATION_CAMP", "KILLED"}));
}

INSTANTIATE_TEST_SUITE_P(Chapters, PrisonContentTest,
                         ::testing::Values(Chapter::Chapter1, Chapter::Chapter2, Chapter::Chapter3,
                                           Chapter::Chapter4),
                         [](const auto& info) { return engine::Enum<Chapter>::Name(info.param); });

}  // namespace
