/*
 * Plays the mission event scripts through their choices and checks what they leave in their story
 * variables. Action keys come from the chapter tables, are crossed with group sizes and roll
 * results into settings, and each setting is written into a story before its walk begins. The
 * endings are gathered in a map keyed by the choices taken, so two scripts can be compared path by
 * path. One test asks for a valid verdict and readable consequences at each ending, the other
 * holds a translated script against the English one. No event scene is loaded; the variables are
 * the whole interface.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/CSVHelper.h"
#include "base/MemberData.h"
#include "base/VOVER_Const.h"
#include "engine/core/Log.h"
#include "engine/ink/Story.h"
#include "narrative/NarrativeVariables.h"
#include "resolution/MissionLeaderResult.h"
#include "results/MissionEventController.h"
#include "results/MissionEventScenes.h"
#include "support/ContentSource.h"
#include "support/StoryWalk.h"

namespace {

using Reaction = keys::DisruptionChoice;

// The log is only read here through the walk's own checks.
struct Quiet {
    Quiet() { engine::Log::SetEcho(false); }
};

// A file that cannot be opened yields an empty string instead of an error, which is why the first
// test asserts on the text before it parses it.
std::string ReadSource(const std::string& path) {
    std::ifstream file(ContentSource::SourceDir() + "/" + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The action keys of one mission type in one chapter's table, or in all four for chapter 0.
std::vector<std::string> ActionsOfType(const std::string& type, int chapter) {
    std::vector<std::string> keys;
    for (int c = 1; c <= 4; ++c) {
        if (chapter != 0 && c != chapter) continue;
        CSVHelper table = CSVHelper::CreateFromString(
            ReadSource("content/datatables/actiondata_ch" + std::to_string(c) + ".csv"), ",");
        // The type is compared as exact text. A key that stands in several chapter tables is
        // returned once for each, which only repeats settings.
        for (const CSVHelper::Line line : table)
            if (line["MissionType"] == type) keys.emplace_back(line["ActionName"]);
    }
    return keys;
}

// How one walk through a script ended.
struct Ending {
    std::string verdict, outcome;
    std::vector<std::string> consequences;
    // Compares verdict, outcome and all consequence slots in order, which is what lets whole maps
    // of endings be compared with EXPECT_EQ.
    friend bool operator==(const Ending&, const Ending&) = default;
};

// What a script is told before it starts. The two roll results are shared by all reactions, so one
// setting never mixes a lucky reaction with an unlucky one.
struct Setting {
    std::string playerEvent;
    size_t members;
    bool firstRoll, secondRoll;
};

// Takes at most three members, since there are only three role prefixes to index. Roles beyond the
// count are not touched and keep whatever the script declares for them.
void Prepare(engine::ink::Story& story, const Setting& setting) {
    NarrativeVariables::SetString(story, "player_event", setting.playerEvent);
    const char* roles[] = {"memberOnes_", "memberTwos_", "memberThrees_"};
    for (size_t i = 0; i < setting.members; ++i) {
        NarrativeVariables::SetString(story, std::string(roles[i]) + "sur_name", "Ilse");
        NarrativeVariables::SetString(story, std::string(roles[i]) + "full_name", "Ilse Roth");
        NarrativeVariables::SetString(story, std::string(roles[i]) + "gender", "female");
    }
    // The results are written directly and do not follow from the 50, so a walk takes the same
    // branches on each run without any random draw.
    for (Reaction reaction : MissionEventController::Reactions()) {
        NarrativeVariables::SetInt(story, VOVER_Const::MissionEventChance(reaction, 1), 50);
        NarrativeVariables::SetBool(story, VOVER_Const::MissionEventResult(reaction, 1),
                                    setting.firstRoll);
        NarrativeVariables::SetBool(story, VOVER_Const::MissionEventResult(reaction, 2),
                                    setting.secondRoll);
    }
}

// Every way through the script by its choices, each ending keyed by the choices taken.
std::map<std::vector<int>, Ending> EveryEnding(const std::string& json, const Setting& setting) {
    return EveryWayThrough<Ending>(
        json, [&](engine::ink::Story& story) { Prepare(story, setting); },
        [](engine::ink::Story& story) {
            // Read once a walk has ended; the slots are numbered from 1, so the entry at index 0
            // is mission_event_1.
            Ending ending;
            ending.verdict = NarrativeVariables::GetString(story, "mission_outcome");
            ending.outcome = NarrativeVariables::GetString(story, "outcome");
            for (int i = 1; i <= MissionEventController::kConsequenceSlots; ++i)
                ending.consequences.push_back(
                    NarrativeVariables::GetString(story, "mission_event_" + std::to_string(i)));
            return ending;
        });
}

std::vector<Setting> Settings(const std::vector<std::string>& events) {
    // Each key gives 2 x 2 x 2 = 8 settings, so the six or more recreational keys, NONE included,
    // make at least 48.
    std::vector<Setting> settings;
    for (const std::string& key : events)
        for (size_t members : {1u, 3u})
            for (bool first : {false, true})
                for (bool second : {false, true}) settings.push_back({key, members, first, second});
    return settings;
}

TEST(MissionEventContentTest, everyWayThroughEveryScriptEndsWithAVerdictAndReadableConsequences) {
    Quiet quiet;
    for (const MissionEventScenes::EventScene& scene : MissionEventScenes::All()) {
        SCOPED_TRACE(std::string(scene.script));
        const std::string json =
            ReadSource("content/Resources/" + std::string(scene.script) + ".json");
        ASSERT_FALSE(json.empty());
        std::vector<std::string> events;
        if (scene.leader) {
            // The chapter is the last character of the scene name: LeaderMissions_Ch1 gives '1' -
            // '0' = 1. This holds only for chapter numbers of one digit.
            const int chapter = scene.scene.back() - '0';
            events = ActionsOfType("Leader", chapter);
            ASSERT_FALSE(events.empty()) << "no leader mission in chapter " << chapter;
        } else {
            events = ActionsOfType("Recreational", 0);
            ASSERT_GE(events.size(), 5u);
            events.push_back("NONE");
        }
        // Collected over all settings of a script, because a single setting may well lead to one
        // verdict only.
        std::set<std::string> verdicts;
        for (const Setting& setting : Settings(events)) {
            SCOPED_TRACE(setting.playerEvent + " with " + std::to_string(setting.members));
            std::vector<std::shared_ptr<MemberData>> members;
            // The list is as long as the group the script was told of, so a script that answers a
            // lone member with INJURED_3 is caught below.
            for (size_t i = 0; i < setting.members; ++i) {
                members.push_back(std::make_shared<MemberData>());
                members.back()->surName = "Ilse";
            }
            const auto endings = EveryEnding(json, setting);
            ASSERT_FALSE(endings.empty());
            for (const auto& [path, ending] : endings) {
                SCOPED_TRACE(path.size());
                EXPECT_TRUE(ending.verdict == "SUCCESS" || ending.verdict == "FAIL")
                    << ending.verdict;
                verdicts.insert(ending.verdict);
                EXPECT_FALSE(ending.outcome.empty());
                for (const std::string& consequence : ending.consequences) {
                    // NONE marks an unused slot. It has no member number, so AddEventOutcome would
                    // refuse it.
                    if (consequence == "NONE") continue;
                    MissionLeaderResult result;
                    EXPECT_TRUE(result.AddEventOutcome(consequence, members)) << consequence;
                }
                // Each recreational action has its own scene; only an unknown key gets the
                // plain evening.
                if (!scene.leader) {
                    EXPECT_EQ(ending.outcome == "rec_quiet;", setting.playerEvent == "NONE");
                }
            }
        }
        EXPECT_EQ(verdicts.size(), 2u) << "a script that cannot fail, or cannot succeed";
    }
}

TEST(MissionEventContentTest, theGermanScriptDecidesExactlyAsTheEnglishOne) {
    const std::string english =
        ReadSource("content/Resources/MissionEvents/LeaderMission_Ch1.json");
    const std::string german =
        ReadSource("content/Resources/MissionEvents/LeaderMission_Ch1_de.json");
    ASSERT_FALSE(german.empty());
    for (const Setting& setting : Settings(ActionsOfType("Leader", 1))) {
        const auto endings = EveryEnding(english, setting);
        // The maps must agree in their keys too, so a choice that is missing, added or moved in
        // one language fails here even if the same endings can be reached.
        EXPECT_EQ(EveryEnding(german, setting), endings);
        EXPECT_GE(endings.size(), 3u);
    }
    auto story = engine::ink::Story::FromJson(german);
    // Equal endings say nothing about the text, so the passage up to the first choice is searched
    // for a word as well.
    EXPECT_NE(story->ContinueMaximally().find("Dom"), std::string::npos);
}

}  // namespace
