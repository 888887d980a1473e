#include <string>
#include <vector>

#include "MenuFixture.h"
#include "game/DataController.h"
#include "members/ProgressTracker.h"

namespace {

using Chapter = GameSystemData::Chapter;

// The main menu's two older ways into a chapter, which skip the mode choice.
class OlderStartsTest : public MenuFixture {
protected:
    OlderStartsTest() {
        loaded_ = engine::SceneManager::sceneLoaded.Subscribe(
            [this](engine::Scene scene, engine::LoadSceneMode) { loads.push_back(scene.Name()); });
    }
    ~OlderStartsTest() override { engine::SceneManager::sceneLoaded.Unsubscribe(loaded_); }

    // The scene the call leads to, and whether it warned with `warning`.
    std::string LoadedBy(void (MenuScreenController::*start)(), const std::string& warning) {
        loads.clear();
        engine::LogCapture log;
        (MenuScreenController::instance.Get()->*start)();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, warning));
        Until([this] { return !loads.empty(); });
        return loads.empty() ? "(nothing)" : loads.front();
    }

    std::vector<std::string> loads;

private:
    engine::SubscriptionId loaded_ = 0;
};

TEST_F(OlderStartsTest, startGameOpensTheRunsChapterOrWithoutARunTheChapterSetOnTheMenu) {
    struct Case {
        bool withRun;
        Chapter runChapter, menuChapter;
        const char* expected;
    };
    for (const Case& c : {Case{true, Chapter::Chapter3, Chapter::Chapter2, "Game_Ch03"},
                          Case{false, Chapter::Chapter3, Chapter::Chapter2, "Game_Ch02"},
                          Case{false, Chapter::Chapter1, Chapter::Chapter4, "Game_Ch04"}}) {
        Restart();
        DataController::instance->gameSystemData.gameChapter = c.runChapter;
        if (!c.withRun) engine::DestroyImmediate(&DataController::instance->gameObject());
        MenuScreenController::instance->editorStartChapter = c.menuChapter;
        EXPECT_EQ(LoadedBy(&MenuScreenController::StartGame, "Called outdated function!"),
                  c.expected);
    }
}

TEST_F(OlderStartsTest, startChapterScreenClearsTheRunsCountsAndOpensTheChapterScreenOrTheChapter) {
    struct Case {
        bool skipLoadingScreen;
        const char* expected;
    };
    for (const Case& c : {Case{false, "ChapterScreen_ch01_ch02"}, Case{true, "Game_Ch02"}}) {
        Restart();
        DataController& run = *DataController::instance.Get();
        run.gameSystemData.gameChapter = Chapter::Chapter2;
        run.debugMode.skipLoadingScreen = c.skipLoadingScreen;
        engine::Ref<ProgressTracker> progress = ProgressTracker::instance;
        ASSERT_TRUE(progress);
        progress->playthroughProgress.playerArrested = 2;
        progress->chapterProgress.playerArrested = 1;
        progress->overallProgress.playerArrested = 5;
        EXPECT_EQ(LoadedBy(&MenuScreenController::StartChapterScreen, "Called outdated function."),
                  c.expected);
        ASSERT_TRUE(progress) << "the run's tracker did not survive the load";
        EXPECT_EQ(progress->playthroughProgress.playerArrested, 0);
        EXPECT_EQ(progress->chapterProgress.playerArrested, 0);
        EXPECT_EQ(progress->overallProgress.playerArrested, 5)
            << "the counts of every run are kept";
    }
}

}  // namespace
