#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

using engine::GameObject;
using engine::LoadSceneMode;
using engine::Ref;
using engine::Scene;
using engine::SceneManager;
using testing::ElementsAre;

namespace {

std::vector<std::string> LoadedNames() {
    std::vector<std::string> names;
    for (int i = 0; i < SceneManager::SceneCount(); ++i)
        names.push_back(SceneManager::GetSceneAt(i).Name());
    return names;
}

class SceneTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        Probe::journal.clear();
        for (const char* name : {"Menu", "Game", "Overlay"}) {
            SceneManager::Register(name,
                                   [name = std::string(name)](Scene) { AddProbe(name + "Root"); });
        }
        SceneManager::sceneLoaded.Subscribe([this](Scene s, LoadSceneMode m) {
            events.push_back("loaded " + s.Name() +
                             (m == LoadSceneMode::Single ? " single" : " additive"));
        });
        SceneManager::sceneUnloaded.Subscribe(
            [this](Scene s) { events.push_back("unloaded " + s.Name()); });
        SceneManager::activeSceneChanged.Subscribe(
            [this](Scene, Scene now) { events.push_back("active " + now.Name()); });
    }
    void TearDown() override {
        SceneManager::sceneLoaded.Clear();
        SceneManager::sceneUnloaded.Clear();
        SceneManager::activeSceneChanged.Clear();
    }
    engine::headless::TestDriver driver;
    std::vector<std::string> events;
};

TEST_F(SceneTest, SingleLoadAppliesAtEndOfFrameAndDestroysEverythingButThePersistentHolder) {
    SceneManager::LoadScene("Menu");
    driver.Step();
    GameObject* keeper = GameObject::Create("Keeper");
    engine::DontDestroyOnLoad(keeper);
    Ref<GameObject> menuRoot(GameObject::Find("MenuRoot"));
    ASSERT_TRUE(menuRoot);
    events.clear();
    Probe::journal.clear();

    SceneManager::LoadScene("Game");
    EXPECT_TRUE(menuRoot);  // not before the frame ends
    driver.Step();
    EXPECT_FALSE(menuRoot);
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_THAT(LoadedNames(), ElementsAre("Game"));
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Game");
    EXPECT_THAT(events, ElementsAre("unloaded Menu", "loaded Game single", "active Game"));
    // New scene objects are awake and enabled before sceneLoaded, and start next frame.
    std::vector<std::string> tail(Probe::journal.end() - 4, Probe::journal.end());
    EXPECT_THAT(tail, ElementsAre("MenuRoot:OnDisable", "MenuRoot:OnDestroy", "GameRoot:Awake",
                                  "GameRoot:OnEnable"));
}

TEST_F(SceneTest, AdditiveLoadAndUnloadRaiseTheirEventsAndKeepTheActiveScene) {
    SceneManager::LoadScene("Game");
    driver.Step();
    events.clear();
    auto op = SceneManager::LoadSceneAsync("Overlay", LoadSceneMode::Additive);
    driver.Step(2);
    EXPECT_TRUE(op->IsDone());
    EXPECT_THAT(LoadedNames(), ElementsAre("Game", "Overlay"));
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Game");
    Ref<GameObject> overlayRoot(GameObject::Find("OverlayRoot"));
    ASSERT_TRUE(overlayRoot);

    auto unload = SceneManager::UnloadSceneAsync("Overlay");
    driver.Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(overlayRoot);
    EXPECT_THAT(LoadedNames(), ElementsAre("Game"));
    EXPECT_THAT(events, ElementsAre("loaded Overlay additive", "unloaded Overlay"));
}

TEST_F(SceneTest, AsyncLoadHeldByActivationFlagStaysAtNinetyPercentUntilAllowed) {
    auto op = SceneManager::LoadSceneAsync("Game");
    op->SetAllowSceneActivation(false);
    driver.Step(5);
    EXPECT_FALSE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_EQ(GameObject::Find("GameRoot"), nullptr);
    op->SetAllowSceneActivation(true);
    driver.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_NE(GameObject::Find("GameRoot"), nullptr);
}

TEST_F(SceneTest, UnloadingASceneDisablesItsObjects) {
    SceneManager::LoadScene("Game");
    SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
    driver.Step();
    Probe::journal.clear();
    SceneManager::UnloadSceneAsync("Overlay");
    driver.Step();
    EXPECT_THAT(Probe::journal,
                testing::IsSupersetOf({"OverlayRoot:OnDisable", "OverlayRoot:OnDestroy"}));
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndNothingChanges) {
    SceneManager::LoadScene("Game");
    driver.Step();
    engine::LogCapture log;
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    driver.Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Nowhere"));
    EXPECT_TRUE(op->IsDone());
    EXPECT_THAT(LoadedNames(), ElementsAre("Game"));
}

TEST_F(SceneTest, PersistentHolderIsNotListedAmongLoadedScenes) {
    GameObject* keeper = GameObject::Create("Keeper");
    engine::DontDestroyOnLoad(keeper);
    for (int i = 0; i < SceneManager::SceneCount(); ++i)
        EXPECT_NE(SceneManager::GetSceneAt(i).Name(), "DontDestroyOnLoad");
    EXPECT_EQ(keeper->scene().Name(), "DontDestroyOnLoad");
}

TEST_F(SceneTest, SceneNameStaysReadableInUnloadListenersAndAfterwards) {
    SceneManager::LoadScene("Menu");
    driver.Step();
    Scene menu = SceneManager::GetActiveScene();
    SceneManager::LoadScene("Game");
    driver.Step();
    EXPECT_FALSE(menu.IsLoaded());
    EXPECT_EQ(menu.Name(), "Menu");
}

}  // namespace
