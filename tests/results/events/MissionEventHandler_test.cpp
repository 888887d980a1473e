/*
 * Takes a mission event handler through loading and leaving an event scene, one driver frame at a
 * time. StartEvent asks for the scene and later frames hide the results view and camera; EndEvent
 * takes the result and asks for the unload, and later frames bring the view back and clear the
 * current mission. Since most effects come frames after the request, the tests run the driver
 * until a condition holds or a small budget is spent. Other tests break a step on purpose: a lost
 * report, a scene that cannot load, a second mission or a second handler.
 */
#include "results/MissionEventHandler.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "EventFixture.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"

namespace {

using engine::LogLevel;
// Must equal the name the handler picks for a leader mission in chapter one, since the stub scene
// is registered under it.
constexpr const char* kLeaderScene = "LeaderMissions_Ch1";

// A results scene of its own: the handler, a view it hides and a camera; the leader scene of
// chapter one is an empty stand-in here.
class MissionEventHandlerTest : public ::testing::Test, public EventFixture {
protected:
    // Built after the EventFixture base, so what that base logs while it is set up is not
    // captured, but everything from the handler's creation on is.
    engine::LogCapture log;
    MissionEventHandler* handler = nullptr;
    engine::GameObject* view = engine::GameObject::Create("ResultsView");
    engine::Camera* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();

    MissionEventHandlerTest() {
        // The handler alone is under test; a controller would end every event at its start.
        engine::DestroyImmediate(&event->gameObject());
        // The inherited pointer would otherwise dangle after the immediate destruction above.
        event = nullptr;
        engine::SceneManager::Register(kLeaderScene, [](engine::Scene scene) {
            engine::GameObject::Create("EventStub", scene);
        });
        // Chapter and mission type together select the scene. The tests change the type through
        // this row, which the action reads.
        controller->gameSystemData.gameChapter = GameSystemData::Chapter::Chapter1;
        row->missionType = keys::MissionType::Leader;
        handler = engine::GameObject::Create("Results")->AddComponent<MissionEventHandler>();
        handler->hideMe.emplace_back(view);
        handler->normalCamera = engine::Ref<engine::Camera>(camera);
    }

    bool Loaded() const { return engine::SceneManager::GetSceneByName(kLeaderScene).IsLoaded(); }

    // Waits for the listener to be gone as well as for the scene, because the handler may finish
    // its part later than the load. It returns void because the ASSERT macros need that.
    void StartAndLoad() {
        handler->StartEvent(*action);
        ASSERT_TRUE(world.driver.RunUntil([&] { return Loaded() && !handler->loadAttached; }, 10));
        ASSERT_FALSE(view->ActiveSelf());
        ASSERT_FALSE(camera->gameObject().ActiveSelf());
    }

    // Only after a failure: prints all warnings and errors, and of the plain messages those that
    // mention an event.
    void TearDown() override {
        if (HasFailure())
            for (const auto& entry : log.Entries())
                if (entry.level != LogLevel::Info || entry.text.find("Event") != std::string::npos)
                    std::cerr << entry.text << "\n";
    }

    // A failure, because an event that was never played counts as a success; only this value shows
    // that the handler kept what it was given.
    static MissionLeaderResult Failed() {
        MissionLeaderResult result;
        result.successful = false;
        return result;
    }
};

TEST_F(MissionEventHandlerTest, theEventSceneLoadsOverTheResultsAndItsEndShowsThemAgain) {
    StartAndLoad();
    EXPECT_EQ(handler->currentMission.Get(), action);
    // The handler must stop listening once its scene is there, or a later load of some other scene
    // would reach it.
    EXPECT_FALSE(engine::SceneManager::sceneLoaded.HasSubscribers());
    handler->EndEvent(Failed());
    // Listening starts within EndEvent itself, before any frame has passed.
    EXPECT_TRUE(handler->unloadAttached);
    ASSERT_TRUE(world.driver.RunUntil([&] { return !handler->currentMission; }, 10));
    EXPECT_FALSE(Loaded());
    EXPECT_FALSE(handler->unloadAttached);
    EXPECT_FALSE(engine::SceneManager::sceneUnloaded.HasSubscribers());
    EXPECT_TRUE(view->ActiveSelf());
    EXPECT_TRUE(camera->gameObject().ActiveSelf());
    EXPECT_FALSE(handler->missionEventResult.successful);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "PRINT_FLYER hands back a failure"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST_F(MissionEventHandlerTest, anUnloadThatNeverReportsStillLetsTheResultsGoOn) {
    StartAndLoad();
    // The scene goes before the handler asks, so its own unload finds nothing to report on.
    engine::SceneManager::UnloadSceneAsync(kLeaderScene);
    // Lets the unload finish first, so that its report is over before the handler begins to
    // listen.
    world.driver.Step();
    handler->EndEvent(Failed());
    ASSERT_TRUE(world.driver.RunUntil([&] { return !handler->currentMission; }, 3));
    EXPECT_TRUE(view->ActiveSelf());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "is gone without the unload being reported"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "hands back a failure"));
}

TEST_F(MissionEventHandlerTest, aLoadThatIsNotReportedIsNoticedOnceTheSceneIsThere) {
    handler->StartEvent(*action);
    // Done behind the handler's back: loadAttached stays true, so it still waits for a report that
    // cannot come and has to find the loaded scene by looking.
    engine::SceneManager::sceneLoaded.UnsubscribeOwner(handler);
    ASSERT_TRUE(world.driver.RunUntil([&] { return !handler->loadAttached; }, 10));
    EXPECT_TRUE(Loaded());
    EXPECT_FALSE(view->ActiveSelf());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "is loaded without the load being reported"));
}

TEST_F(MissionEventHandlerTest, aSceneThatCannotLoadLetsTheMissionGoOnUnplayed) {
    // No builder answers to the recreational scene in this test program.
    row->missionType = keys::MissionType::Recreational;
    handler->StartEvent(*action);
    // No frame has passed since StartEvent, so the failed load is settled inside that call.
    EXPECT_FALSE(handler->currentMission);
    EXPECT_FALSE(handler->loadAttached);
    EXPECT_TRUE(handler->missionEventResult.successful);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No scene RecreationalMissions for PRINT_FLYER"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "hands back a success"));
    EXPECT_TRUE(view->ActiveSelf());
}

TEST_F(MissionEventHandlerTest, aNormalMissionHasNoEventAndIsNotCountedAsRunning) {
    row->missionType = keys::MissionType::Normal;
    handler->StartEvent(*action);
    world.driver.Step(2);
    EXPECT_FALSE(handler->currentMission);
    EXPECT_FALSE(Loaded());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "PRINT_FLYER is no leader or recreational"));
}

TEST_F(MissionEventHandlerTest, startingWhileAnEventRunsIsAnErrorAndTheNewMissionTakesOver) {
    StartAndLoad();
    auto* other = engine::GameObject::Create("Other")->AddComponent<ActionObject>();
    other->actionKey = keys::ActionKey::FLYER_BOMB_BERLIN_DOME;
    // Sharing the row makes this a leader mission too, so it is refused neither for its type nor
    // for missing data.
    other->actionData = row;
    handler->StartEvent(*other);
    EXPECT_TRUE(log.Contains(
        LogLevel::Error,
        "Called mission event starter for FLYER_BOMB_BERLIN_DOME while PRINT_FLYER is running."));
    EXPECT_EQ(handler->currentMission.Get(), other);
}

TEST_F(MissionEventHandlerTest, listeningIsSwitchedOnceAndEndsWithTheHandler) {
    // Attaching twice must count once: the single detach below has to leave no subscriber, while
    // the unload listener stays untouched.
    handler->AttachLoad(true);
    handler->AttachLoad(true);
    handler->AttachUnLoad(true);
    handler->AttachLoad(false);
    EXPECT_FALSE(engine::SceneManager::sceneLoaded.HasSubscribers());
    EXPECT_TRUE(engine::SceneManager::sceneUnloaded.HasSubscribers());
    engine::Destroy(handler);
    // Destroy takes effect with the next frame, so the listener and the instance are checked after
    // a step.
    world.driver.Step();
    EXPECT_FALSE(engine::SceneManager::sceneUnloaded.HasSubscribers());
    EXPECT_FALSE(MissionEventHandler::instance);
}

TEST_F(MissionEventHandlerTest, aHandlerThatTookOverMidEventStillLeavesTheEventScene) {
    StartAndLoad();
    auto* newer = engine::GameObject::Create("NewResults")->AddComponent<MissionEventHandler>();
    newer->hideMe.emplace_back(view);
    // Gives the old handler its frame to go, so that only the newer one is left to end the event.
    world.driver.Step();
    ASSERT_EQ(MissionEventHandler::instance.Get(), newer);
    newer->EndEvent(Failed());
    // The newer handler never started a mission, so its currentMission is empty from the beginning
    // and cannot tell when the unload is done; unloadAttached can.
    ASSERT_TRUE(world.driver.RunUntil([&] { return !newer->unloadAttached; }, 10));
    EXPECT_FALSE(Loaded());
    EXPECT_TRUE(view->ActiveSelf());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "hands back a failure"));
}

TEST_F(MissionEventHandlerTest, aNewHandlerReplacesTheOldOne) {
    auto* newer = engine::GameObject::Create("NewResults")->AddComponent<MissionEventHandler>();
    EXPECT_EQ(MissionEventHandler::instance.Get(), newer);
    // The Ref turns empty when its object is destroyed, whereas the raw handler pointer could not
    // be asked after the step.
    engine::Ref<MissionEventHandler> older(handler);
    world.driver.Step();
    EXPECT_FALSE(older);
    EXPECT_EQ(MissionEventHandler::instance.Get(), newer);
}

}  // namespace
