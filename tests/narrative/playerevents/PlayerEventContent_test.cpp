/*
 * Checks the day-to-day stories as content: it walks through every choice of an event's branch and
 * gathers the outcomes and the text told on the way. The events come from the pool in the
 * persistent scene's tuning, the scripts from the source folder, one for each language. The walk
 * proves that languages agree on paths and outcomes, and a search over possible players proves
 * that the pool matches the conditions in PlayerEventController. A new event therefore needs its
 * condition, its place in the pool and its branch in each script.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/MemberData.h"
#include "base/SceneTuning.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/ink/Story.h"
#include "narrative/NarrativeVariables.h"
#include "narrative/PlayerEventController.h"
#include "scenes/PersistentTuning.h"
#include "scenes/PlayerDayToDayScene.h"
#include "support/ContentSource.h"
#include "support/StoryWalk.h"

namespace {

using Key = PlayerEventController::PlayerEventKey;

// An empty abbreviation gives the English script, "de" the same path with "_de" before the
// extension. A file that cannot be opened reads as an empty string instead of an error, so callers
// check for that before they compare anything.
std::string Script(const std::string& abbreviation) {
    std::string path = "content/Resources/" + std::string(PlayerDayToDayScene::kScript);
    if (!abbreviation.empty()) path += "_" + abbreviation;
    std::ifstream file(ContentSource::SourceDir() + "/" + path + ".json");
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Every outcome the event's branch can end in, keyed by the choices taken; `told` gathers its
// text.
std::map<std::vector<int>, std::string> Outcomes(const std::string& json, Key event,
                                                 std::string* told = nullptr) {
    return EveryWayThrough<std::string>(
        json,
        [&](engine::ink::Story& story) {
            // The script picks its branch by the event's enum name, so it has to be set before the
            // story takes its first step.
            NarrativeVariables::SetString(story, "player_event", engine::Enum<Key>::Name(event));
            NarrativeVariables::SetString(story, "memberOnes_sur_name", "Ilse");
        },
        [](engine::ink::Story& story) { return NarrativeVariables::GetString(story, "outcome"); },
        [&](const std::string& text) {
            // The text of all paths runs together in one string; it serves for searching and
            // comparing, not for telling the paths apart.
            if (told) *told += text;
        });
}

std::vector<Key> ToldEvents() {
    PersistentTuning tuning;
    // A failed read is reported, but the function still returns the pool of the untouched tuning
    // object.
    EXPECT_TRUE(SceneTuning::Read("Persistent", tuning));
    return tuning.PlayerEventManager.playerEvents;
}

TEST(PlayerEventContent, everyEventThePoolHoldsIsToldAndEndsInAnOutcomeAlikeInEveryLanguage) {
    engine::Log::SetEcho(false);
    const std::string english = Script("");
    ASSERT_FALSE(english.empty());
    const std::vector<Key> events = ToldEvents();
    std::map<int, int> perChapter;
    std::set<std::string> outcomesOfTheRun;
    for (Key event : events) {
        SCOPED_TRACE(engine::Enum<Key>::Name(event));
        // The thousands of a key's value give its chapter, counted from zero: a value of 2005
        // would count under 2, which the message below calls chapter 3.
        ++perChapter[static_cast<int>(event) / 1000];
        std::string told;
        const auto outcomes = Outcomes(english, event, &told);
        EXPECT_GT(told.size(), 200u) << "the day is told, not skipped";
        EXPECT_GE(outcomes.size(), 1u);
        for (const auto& [path, outcome] : outcomes) {
            EXPECT_FALSE(outcome.empty());
            // The set lives across all events, so an outcome may not return in another event
            // either. The insertion reports false for a duplicate.
            EXPECT_TRUE(outcomesOfTheRun.insert(outcome).second)
                << outcome << " is the outcome of one choice of one event only";
        }
        for (const char* language : {"de", "fr", "sp", "ru", "ja", "sch"}) {
            const std::string translated = Script(language);
            ASSERT_FALSE(translated.empty()) << language;
            std::string toldThere;
            // Compares the whole map: a translation must offer the same choices in the same places
            // and end in the same outcome values, which therefore stay untranslated.
            EXPECT_EQ(Outcomes(translated, event, &toldThere), outcomes) << language;
            // Equal text would mean that the file is only a copy of the English one.
            EXPECT_NE(toldThere, told) << language << " tells its own text";
        }
        if (event == Key::NEW_IDENTITY) {
            EXPECT_NE(told.find("memberTwos_full_name"), std::string::npos)
                << "the papers name the new identity";
        }
    }
    // Asking the map for a chapter without events gives 0, so an empty chapter fails here instead
    // of being passed over.
    for (int chapter = 0; chapter < 4; ++chapter)
        EXPECT_GE(perChapter[chapter], 2) << "chapter " << chapter + 1;
}

// Whether any player, in any week of a chapter, could be offered the event at the end of a turn.
bool EverACandidate(Key event) {
    using View = MemberData::PoliticalView;
    // The same number serves as the player's heat and as the threshold. Standing exactly at the
    // threshold still counts as being watched, so that event is not missed.
    constexpr int kThreshold = 60;
    for (View view : engine::Enum<View>::Values())
        for (bool jewish : {false, true})
            for (auto job : {MemberData::OccupationCategory::NONE,
                             MemberData::OccupationCategory::WhiteCollar})
                for (auto gender : {MemberData::Gender::female, MemberData::Gender::male}) {
                    MemberData player;
                    player.politicalView = view;
                    player.jewish = jewish;
                    player.occupationCategory = job;
                    player.gender = gender;
                    // Young enough for the event that takes only men under 35; a higher age would
                    // make it look as if it could not be offered.
                    player.SetAge(20);
                    player.individualHeat = kThreshold;
                    // One fitting week is enough, so the search stops at the first one for any mix
                    // of view, origin, job and gender.
                    for (int week = 1; week <= 21; ++week)
                        if (PlayerEventController::ConditionHolds(event, player, week, kThreshold))
                            return true;
                }
    return false;
}

TEST(PlayerEventContent, thePoolHoldsEveryEventThatCanEverBeOffered) {
    engine::Log::SetEcho(false);
    const std::vector<Key> pool = ToldEvents();
    for (Key event : engine::Enum<Key>::Values()) {
        const bool pooled = std::find(pool.begin(), pool.end(), event) != pool.end();
        // The equality works both ways: it fails for an event that could be offered but is not in
        // the pool, and for one in the pool whose condition no tried player meets.
        EXPECT_EQ(pooled, EverACandidate(event)) << engine::Enum<Key>::Name(event);
    }
}

TEST(PlayerEventContent, anEventWithoutABranchEndsAtOnceWithoutAnOutcome) {
    engine::Log::SetEcho(false);
    std::string told;
    const auto outcomes = Outcomes(Script(""), Key::OCCUPIED_PARIS, &told);
    // Even a story without a choice has one way through, so the map holds a single entry with an
    // empty outcome.
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes.begin()->second, "");
    EXPECT_EQ(told, "");
}

}  // namespace
