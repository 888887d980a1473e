#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "base/SceneTuning.h"
#include "engine/core/Log.h"
#include "engine/ink/Story.h"
#include "narrative/NarrativeVariables.h"
#include "scenes/PersistentTuning.h"
#include "scenes/PlayerDayToDayScene.h"
#include "support/ContentSource.h"
#include "support/StoryWalk.h"

namespace {

using Key = PlayerEventController::PlayerEventKey;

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
            NarrativeVariables::SetString(story, "player_event", engine::Enum<Key>::Name(event));
            NarrativeVariables::SetString(story, "memberOnes_sur_name", "Ilse");
        },
        [](engine::ink::Story& story) { return NarrativeVariables::GetString(story, "outcome"); },
        [&](const std::string& text) {
            if (told) *told += text;
        });
}

std::vector<Key> ToldEvents() {
    PersistentTuning tuning;
    EXPECT_TRUE(SceneTuning::Read("Persistent", tuning));
    return tuning.PlayerEventManager.playerEvents;
}

TEST(PlayerEventContent, everyEventThePoolHoldsIsToldAndEndsInAnOutcomeAlikeInEveryLanguage) {
    engine::Log::SetEcho(false);
    const std::string english = Script("");
    ASSERT_FALSE(english.empty());
    const std::vector<Key> events = ToldEvents();
    std::map<int, int> perChapter;
    for (Key event : events) {
        SCOPED_TRACE(engine::Enum<Key>::Name(event));
        ++perChapter[static_cast<int>(event) / 1000];
        std::string told;
        const auto outcomes = Outcomes(english, event, &told);
        EXPECT_GT(told.size(), 200u) << "the day is told, not skipped";
        EXPECT_GE(outcomes.size(), 1u);
        for (const auto& [path, outcome] : outcomes) EXPECT_FALSE(outcome.empty());
        for (const char* language : {"de", "fr", "sp", "ru", "ja", "sch"}) {
            const std::string translated = Script(language);
            ASSERT_FALSE(translated.empty()) << language;
            std::string toldThere;
            EXPECT_EQ(Outcomes(translated, event, &toldThere), outcomes) << language;
            EXPECT_NE(toldThere, told) << language << " tells its own text";
        }
        if (event == Key::NEW_IDENTITY) {
            EXPECT_NE(told.find("memberTwos_full_name"), std::string::npos)
                << "the papers name the new identity";
        }
    }
    for (int chapter = 0; chapter < 4; ++chapter)
        EXPECT_GE(perChapter[chapter], 2) << "chapter " << chapter + 1;
}

TEST(PlayerEventContent, anEventWithoutABranchEndsAtOnceWithoutAnOutcome) {
    engine::Log::SetEcho(false);
    std::string told;
    const auto outcomes = Outcomes(Script(""), Key::OCCUPIED_PARIS, &told);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes.begin()->second, "");
    EXPECT_EQ(told, "");
}

}  // namespace
