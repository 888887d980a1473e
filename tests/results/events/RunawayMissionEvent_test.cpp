/*
 * Checks that an event whose script never stops can still be left by the player. The fixture
 * points the data path at a temporary copy in which the MissionEvents scripts loop, and the test
 * then starts an event as usual. It waits for the scene, then for the story's error, and finally
 * presses the first choice to see the handler release the mission.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "EventSceneFixture.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"
#include "engine/io/TemporaryPaths.h"
#include "engine/ui/Text.h"
#include "support/RunawayScripts.h"

namespace {

struct RunawayCase {
    const char* name;
    keys::ActionKey mission;
    size_t members;
    const char* scene;
};

void PrintTo(const RunawayCase& c, std::ostream* os) { *os << c.name; }

// Every mission event's script loops for ever, as a broken one may.
class RunawayMissionEventTest : public EventSceneFixture,
                                public ::testing::WithParamInterface<RunawayCase> {
protected:
    // Taken before the temporary folders move the data path.
    std::string builtData = engine::Paths::DataPath();
    // Members are initialised in the order they are declared, so this has to stay below builtData,
    // which must read the path first.
    engine::TemporaryPaths paths;

    // The override is set after the base set-up and before any event starts, so the event scripts
    // are read from the temporary folder.
    void SetUp() override {
        EventSceneFixture::SetUp();
        engine::Paths::SetOverrides(
            paths.Root() + "/persistent",
            DataWithRunawayScripts(builtData, paths.Root(), {"MissionEvents"}));
    }
    // Unused assets are dropped while the temporary folder still exists: TearDown runs before the
    // fixture's members, and with them paths, are destroyed.
    void TearDown() override {
        engine::Resources::UnloadUnusedAssets();
        EventSceneFixture::TearDown();
    }
};

// Regression: the runtime stopped the story after its text limit, and the scene then laid
// out the megabytes it wrote for minutes.
TEST_P(RunawayMissionEventTest, aScriptThatLoopsForEverOffersTheScenesEndWithinASecond) {
    const RunawayCase& c = GetParam();
    DataController& run = StartRun(GameSystemData::Chapter::Chapter1);
    ActionObject* mission = Mission(run, c.mission, c.members);
    ASSERT_NE(mission, nullptr);
    handler->StartEvent(*mission);
    ASSERT_TRUE(driver.RunUntil(
        [&] { return engine::SceneManager::GetSceneByName(c.scene).IsLoaded(); }, 120));
    InkController* runner = nullptr;
    // The runner may sit below any root object. The search stops at the first hit, and if no root
    // has one the pointer is left null for the assertion below.
    for (engine::GameObject* object :
         engine::SceneManager::GetSceneByName(c.scene).GetRootGameObjects())
        if ((runner = object->GetComponentInChildren<InkController>(true))) break;
    ASSERT_NE(runner, nullptr);
    // The story may not exist yet in the first frames, hence the null check before it is asked for
    // its error.
    ASSERT_TRUE(driver.RunUntil([&] { return runner->story && runner->story->HasError(); }, 600));
    driver.AdvanceSeconds(1);
    ASSERT_TRUE(ChoicesReady(*runner));
    ASSERT_TRUE(runner->story && runner->story->HasError());
    ASSERT_NE(runner->lastTextBlock.Get(), nullptr);
    // The size is in bytes, so letters outside ASCII count more than once. The limit keeps the
    // text block small however much the loop wrote.
    EXPECT_LE(runner->lastTextBlock->GetText().size(), 600u);
    // The click time is static and may hold a value from an earlier press; zeroing it keeps this
    // press independent of that.
    VexaButton::lastClickTime = 0;
    runner->choiceButtons[0]->OnSubmit();
    EXPECT_TRUE(driver.RunUntil([&] { return !handler->currentMission; }, 600));
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, RunawayMissionEventTest,
    ::testing::Values(
        RunawayCase{"Leader", keys::ActionKey::FLYER_BOMB_BERLIN_DOME, 3, "LeaderMissions_Ch1"},
        RunawayCase{"Recreational", keys::ActionKey::VISIT_A_MUSEUM, 1, "RecreationalMissions"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
