/*
 * Puts the results flow into situations where something it relies on is missing, stuck or out of
 * order, and checks that the mission on screen still ends. The tests queue outcomes through the
 * fixture and enter either at PrepareNextMissionOutcome, which includes the camera move and the
 * leader's event, or at DisplayMissionOutcome, which goes straight to the panels. They then wait
 * for the end of the mission and compare the run's numbers, the log or the disruption's record.
 */
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "base/GlobalEvent.h"
#include "engine/core/Log.h"
#include "resolution/MissionDisruption.h"
#include "results/MissionEventHandler.h"
#include "results/Mission_CameraController.h"

namespace {

using Item = ItemData::ItemKey;

// FlowFixture does its work in its constructor, so the flow is ready before a test body starts and
// is built afresh for each test.
class MissionFlowFaultTest : public ::testing::Test, public FlowFixture {
protected:
    // The component must also be assigned to the controller's own field, as the flow uses the one
    // it is given there.
    MissionDisruption* AddDisruption() {
        auto* disruption = flow->gameObject().AddComponent<MissionDisruption>();
        flow->missionDisruption = disruption;
        return disruption;
    }
};

TEST_F(MissionFlowFaultTest, aCameraThatCannotMoveDoesNotHoldTheMission) {
    engine::GameObject* object = engine::GameObject::Create("ResultsCamera");
    auto* camera = object->AddComponent<Mission_CameraController>();
    ResultsSceneServices services;
    int arrivals = 0;
    // Goes to the real services, not the recording scene, to show that a refused move returns
    // false and leaves the callback uncalled.
    EXPECT_FALSE(services.MoveCameraToPath(0, [&arrivals] { ++arrivals; }))
        << "an empty path has no place to go";
    EXPECT_EQ(arrivals, 0);
    camera->path.push_back({});
    EXPECT_FALSE(services.MoveCameraToPath(1, [&arrivals] { ++arrivals; }));

    // The flow, told that no move started, shows the mission where the camera stands.
    AddOutcome(true, Item::NONE, 0, 1);
    // Together these make the recording scene report a camera and then refuse to move it, the same
    // answer the real services gave above.
    scene->camera = true;
    scene->cameraStuck = true;
    engine::LogCapture log;
    flow->PrepareNextMissionOutcome();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "The camera cannot reach mission 0"));
    ASSERT_TRUE(RunUntilEnded());
}

TEST_F(MissionFlowFaultTest, anEmptyDescriptionStillEndsItsFade) {
    Mission mission = AddOutcome(true, Item::SUPPORTER, 2, 1);
    // With no text there are no letters to fade in, so the end of the fade cannot depend on a last
    // letter. The gain must still be booked: 0 supporters plus 2 gives 2.
    mission.outcome->missionDescription.clear();
    run->gameSystemData.supporter = 0;
    flow->DisplayMissionOutcome();
    ASSERT_TRUE(RunUntilEnded());
    EXPECT_EQ(run->gameSystemData.supporter, 2);
}

TEST_F(MissionFlowFaultTest, anInterruptedMissionWithNoDisruptionToOpenGoesOnAtOnce) {
    // The disruption is attached but its queue stays empty, so the interrupted outcome has no
    // entry there. The flow must warn and go on, and still credit the fame of 3.
    AddDisruption();
    Mission mission = AddOutcome(false, Item::NONE, 0, 3);
    mission.outcome->interrupted = true;
    engine::LogCapture log;
    flow->DisplayMissionOutcome();
    ASSERT_TRUE(RunUntilEnded());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is not queued"));
    EXPECT_EQ(run->gameSystemData.fame, 3);
}

// Outcomes whose action ended before they were shown leave their entries at the queue's head;
// the disruption that opens is the one of the mission on screen.
TEST_F(MissionFlowFaultTest, theDisruptionOpenedIsTheOneOfTheMissionOnScreen) {
    MissionDisruption* disruption = AddDisruption();
    flow->disruptionScreen = true;
    Mission skipped = AddOutcome(false, Item::NONE, 0, 1);
    Mission shown = AddOutcome(false, Item::NONE, 0, 1);
    skipped.outcome->interrupted = shown.outcome->interrupted = true;
    // The skipped outcome stands at the head while missionIndex 1 selects the second. Taking the
    // head blindly would open the wrong disruption; the flow has to pass over it, which leaves the
    // queue empty.
    disruption->missionOutcomes = {skipped.outcome, shown.outcome};
    flow->missionIndex = 1;
    flow->DisplayMissionOutcome();
    ASSERT_TRUE(
        world.driver.RunUntil([disruption] { return disruption->changedOutcome != nullptr; }, 600));
    EXPECT_EQ(disruption->changedOutcome, shown.outcome);
    EXPECT_TRUE(disruption->missionOutcomes.empty());
    // Twenty frames are 0.4 seconds, in which the mission must stay open.
    world.driver.Step(20);
    EXPECT_EQ(missionsEnded, 0) << "the flow waits for the screen to close";
    // The opening signal must not release the flow; the closing one, raised with false below,
    // does.
    GlobalEvent::ScreenActive_Disruption.Raise(true);
    world.driver.Step(5);
    EXPECT_EQ(missionsEnded, 0);
    GlobalEvent::ScreenActive_Disruption.Raise(false);
    ASSERT_TRUE(RunUntilEnded());
    EXPECT_EQ(disruption->changedOutcome, nullptr) << "the record is read and cleared";
}

TEST_F(MissionFlowFaultTest, aLeaderMissionPlaysItsEventAndShowsItsSuccess) {
    auto* handler = flow->gameObject().AddComponent<MissionEventHandler>();
    MissionEventHandler::instance = handler;
    scene->camera = true;
    // The outcome starts as a failure, so the success checked below can only have come from the
    // event's result.
    Mission leader = AddOutcome(false, Item::NONE, 0, 1, ActionData::MissionType::Leader);
    ActionTextData texts;
    texts.finale = "The leader met the printer.";
    texts.success = "The press is ours.";
    leader.action->actionData->SetActionTexts(texts);
    // Starts at the preparing step because the event is part of it; the recording camera arrives
    // at once, so no travel has to be waited for.
    flow->PrepareNextMissionOutcome();
    ASSERT_TRUE(RunUntilEnded());
    EXPECT_EQ(scene->events, 1);
    EXPECT_TRUE(flow->currentOutcome->missionSuccessful);
    // The description is rebuilt from the finale and the success text, joined by one space, and
    // replaces the one AddOutcome set.
    EXPECT_EQ(flow->currentOutcome->missionDescription,
              "The leader met the printer. The press is ours.");
    // The leader mission's action key, PRINT_FLYER from the fixture's row, is also recorded in the
    // run.
    EXPECT_EQ(run->spectacularAction, keys::ActionKey::PRINT_FLYER);
}

}  // namespace
