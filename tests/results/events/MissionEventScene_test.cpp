/*
 * Plays a mission's event scene from start to finish through the handler and checks what it leaves
 * behind. The test starts a run, hands a mission to the handler, reads the headings and story
 * variables while the scene is up, then takes the first choice at every decision. Once the handler
 * lets go of its mission, the scene must be unloaded, the results view and camera active again,
 * and the outcome written to the run. The checks depend on that order, since the headings and the
 * story are read before the scene is gone.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

#include "EventSceneFixture.h"
#include "base/VOVER_Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "narrative/NarrativeVariables.h"

namespace {

using Chapter = GameSystemData::Chapter;

struct SceneCase {
    const char* name;
    Chapter chapter;
    keys::ActionKey mission;
    // Handed to Mission() together with the key; the leader case asks for 3 members and the museum
    // visit for 1.
    size_t members;
    const char* scene;
    // How the outcome that the first choice of every decision leads to begins.
    const char* outcome;
    const char* kind;
    const char* title;
    const char* script;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SceneCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.name; }

class MissionEventSceneTest : public EventSceneFixture,
                              public ::testing::WithParamInterface<SceneCase> {};

TEST_P(MissionEventSceneTest, theMissionsSceneIsPlayedOverTheResultsAndItsVerdictComesBack) {
    const SceneCase& c = GetParam();
    DataController& run = StartRun(c.chapter);
    ActionObject* mission = Mission(run, c.mission, c.members);
    ASSERT_NE(mission, nullptr);
    // Emptied so that the prefix check further down sees what this event writes and nothing from
    // before.
    run.missionEventOutcomes.clear();

    handler->StartEvent(*mission);
    EXPECT_EQ(handler->EventScene(), c.scene);
    InkController* runner = ReadyRunner(c.scene);
    ASSERT_NE(runner, nullptr);
    EXPECT_FALSE(resultsView->ActiveSelf());
    EXPECT_FALSE(camera->gameObject().ActiveSelf());
    // The headings are looked up from the parent of the runner's object, so the paths below are
    // relative to that parent.
    engine::Transform* root = runner->gameObject().transform().Parent();
    ASSERT_NE(root, nullptr);
    for (const auto& [field, expected] :
         {std::pair{"Heading/Kind", c.kind}, std::pair{"Heading/MissionName", c.title}}) {
        engine::Transform* label = root->Find(field);
        ASSERT_NE(label, nullptr) << field;
        ASSERT_NE(label->gameObject().GetComponent<engine::Text>(), nullptr) << field;
        EXPECT_EQ(label->gameObject().GetComponent<engine::Text>()->GetText(), expected);
    }
    ASSERT_TRUE(runner->story);
    EXPECT_EQ(NarrativeVariables::GetString(*runner->story, "player_event"),
              engine::Enum<keys::ActionKey>::Name(c.mission));
    EXPECT_EQ(NarrativeVariables::GetString(*runner->story, "memberOnes_full_name"),
              run.Player()->fullName());

    ASSERT_TRUE(PlayFirstChoices(c.scene));
    // A cleared currentMission is the sign that the event has ended; the state of the scene and
    // the results is checked after that.
    ASSERT_TRUE(driver.RunUntil([&] { return !handler->currentMission; }, kFrameBudget));
    driver.Step(2);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName(c.scene).IsLoaded());
    EXPECT_TRUE(resultsView->ActiveSelf());
    EXPECT_TRUE(camera->gameObject().ActiveSelf());
    // Searching backwards from position 0 can match only at index 0, so this is a prefix test.
    // "rec_museum_guard" also accepts a longer text that starts with it, while
    // "ch1_cathedral_leaflets;" demands the semicolon right after the name.
    EXPECT_EQ(run.missionEventOutcomes.rfind(c.outcome, 0), 0u) << run.missionEventOutcomes;
    EXPECT_TRUE(handler->missionEventResult.successful);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Info,
                     engine::Enum<keys::ActionKey>::Name(c.mission) + " hands back a success"));
    // The verdict has to be taken up by the results flow as well as handed back, so this message
    // must be missing.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "no results flow takes it up"));
    // The scene's default script is the English one: no English variant is looked for.
    const std::string script = "MissionEvents/" + std::string(c.script);
    EXPECT_FALSE(log.Contains("LOCA: Couldn't find " + script));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "nothing found at \"" + script));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, MissionEventSceneTest,
    ::testing::Values(SceneCase{"LeaderOfChapterOne", Chapter::Chapter1,
                                keys::ActionKey::FLYER_BOMB_BERLIN_DOME, 3, "LeaderMissions_Ch1",
                                "ch1_cathedral_leaflets;", "The leader’s own mission",
                                "Leaflets from the cathedral", "LeaderMission_Ch1"},
                      SceneCase{"RecreationalEvening", Chapter::Chapter1,
                                keys::ActionKey::VISIT_A_MUSEUM, 1, "RecreationalMissions",
                                "rec_museum_guard", "A few hours away from it all",
                                "Visit a museum", "RecreationalMissions"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
