#include "ui/GameRestarter.h"

#include <gtest/gtest.h>

#include <string>

#include "base/VOVER_Scene.h"
#include "devtools/ConsoleController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "save/SaveGameSerialiser.h"
#include "support/TestWorld.h"

namespace {

// Quarter seconds add up exactly, so the edges fall on whole frames.
constexpr double kFrame = 0.25;

class GameRestarterTest : public ::testing::Test {
protected:
    TestWorld world;
    engine::LogCapture log;
    DataController* controller = nullptr;
    GameRestarter* restarter = nullptr;

    void SetUp() override {
        world.driver.SetFrameStep(kFrame);
        for (std::string_view name :
             {VOVER_Scene::Video_Intro, VOVER_Scene::Menu_Start, VOVER_Scene::Game_Ch1})
            engine::SceneManager::Register(std::string(name), [](engine::Scene) {});
    }
    void TearDown() override {
        GameRestarter::saving = nullptr;
        SaveGameSerialiser::loadingState = SaveGameSerialiser::SavePoint::Done;
    }

    void Start(bool demo, std::string_view scene, float title = 120, float inGame = 600) {
        controller = world.AddController([demo](DataController& c) { c.debugMode.Demo = demo; });
        engine::SceneManager::LoadScene(scene);
        world.driver.Step(1);
        engine::GameObject* object = engine::GameObject::Create("GameRestarter");
        restarter = object->AddComponent<GameRestarter>();
        restarter->restartTitleSeconds = title;
        restarter->restartInGameSeconds = inGame;
        world.driver.Step(1);
    }
    int Restarts() const {
        int n = 0;
        for (const auto& entry : log.Entries())
            if (entry.text == "Restarting with Video.") ++n;
        return n;
    }
    // Idle from now until the count has just reached `seconds`.
    void IdleUntil(double seconds) {
        while (GameRestarter::instance && GameRestarter::instance->elapsedTime < seconds - 1e-3 &&
               Restarts() == 0)
            world.driver.Step(1);
    }
};

TEST_F(GameRestarterTest, OutsideADemoTheRestarterRemovesItself) {
    Start(false, VOVER_Scene::Menu_Start);
    world.driver.Step(2);
    EXPECT_EQ(GameRestarter::instance.Get(), nullptr);
    EXPECT_TRUE(engine::FindObjectsOfType<GameRestarter>(true).empty());
}

TEST_F(GameRestarterTest, TheMainMenuRestartsJustAfterItsIdleLimit) {
    Start(true, VOVER_Scene::Menu_Start);
    ASSERT_EQ(GameRestarter::instance.Get(), restarter);
    IdleUntil(120);
    EXPECT_EQ(Restarts(), 0);
    world.driver.Step(1);
    EXPECT_EQ(Restarts(), 1);
    world.driver.Step(2);
    // The run went with the restart; the intro makes the next one.
    EXPECT_EQ(DataController::instance.Get(), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), VOVER_Scene::Video_Intro);
}

TEST_F(GameRestarterTest, AChapterSceneWaitsForTheLongerLimit) {
    Start(true, VOVER_Scene::Game_Ch1);
    IdleUntil(600);
    EXPECT_EQ(Restarts(), 0);
    world.driver.Step(1);
    EXPECT_EQ(Restarts(), 1);
}

TEST_F(GameRestarterTest, AKeyATouchOrASceneLoadStartsTheCountAgain) {
    Start(true, VOVER_Scene::Menu_Start);
    IdleUntil(100);
    world.driver.PressKey(engine::KeyCode::Space);
    EXPECT_LT(restarter->elapsedTime, 1.f);
    IdleUntil(100);
    world.driver.TapAt({200, 200});
    EXPECT_LT(restarter->elapsedTime, 1.f);
    IdleUntil(100);
    engine::SceneManager::LoadScene(VOVER_Scene::Menu_Start);
    world.driver.Step(1);
    EXPECT_LT(restarter->elapsedTime, 1.f);
    IdleUntil(120);
    EXPECT_EQ(Restarts(), 0);
    world.driver.Step(1);
    EXPECT_EQ(Restarts(), 1);
}

TEST_F(GameRestarterTest, AShortInGameLimitFromTheConsoleStillWaitsForTheTitleLimit) {
    Start(true, VOVER_Scene::Game_Ch1);
    ConsoleController console;
    console.runCommandString("autorestart 30");
    EXPECT_EQ(console.log().back(), "game restarts after 30 seconds.");
    EXPECT_EQ(restarter->restartInGameSeconds, 30.f);
    IdleUntil(120);
    EXPECT_EQ(Restarts(), 0);
    world.driver.Step(1);
    EXPECT_EQ(Restarts(), 1);
}

TEST_F(GameRestarterTest, LimitsSetTheWrongWayRoundAreSwapped) {
    Start(true, VOVER_Scene::Menu_Start, 600, 120);
    EXPECT_EQ(restarter->restartTitleSeconds, 120.f);
    EXPECT_EQ(restarter->restartInGameSeconds, 600.f);
}

TEST_F(GameRestarterTest, SwitchedOffItOnlyStartsTheCountAgain) {
    Start(true, VOVER_Scene::Menu_Start);
    restarter->active = false;
    IdleUntil(120);
    world.driver.Step(1);
    EXPECT_EQ(Restarts(), 0);
    EXPECT_LT(restarter->elapsedTime, 1.f);
    EXPECT_NE(DataController::instance.Get(), nullptr);
}

TEST_F(GameRestarterTest, ASaveInProgressHoldsTheRestartUntilItIsDone) {
    Start(true, VOVER_Scene::Menu_Start);
    bool writing = true;
    GameRestarter::saving = [&writing] { return writing; };
    IdleUntil(120);
    world.driver.Step(20);
    EXPECT_EQ(Restarts(), 0);
    writing = false;
    SaveGameSerialiser::loadingState = SaveGameSerialiser::SavePoint::AfterWeekOpeningEvents;
    world.driver.Step(5);
    EXPECT_EQ(Restarts(), 0);
    SaveGameSerialiser::loadingState = SaveGameSerialiser::SavePoint::Done;
    world.driver.Step(1);
    EXPECT_EQ(Restarts(), 1);
}

TEST_F(GameRestarterTest, ASecondRestarterGivesWay) {
    Start(true, VOVER_Scene::Menu_Start);
    engine::GameObject* second = engine::GameObject::Create("GameRestarter");
    second->AddComponent<GameRestarter>();
    world.driver.Step(2);
    EXPECT_EQ(GameRestarter::instance.Get(), restarter);
    EXPECT_EQ(engine::FindObjectsOfType<GameRestarter>(true).size(), 1u);
}

}  // namespace
