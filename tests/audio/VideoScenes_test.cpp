#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "audio/SubtitleManager.h"
#include "base/GameIO.h"
#include "base/RunState.h"
#include "engine/backend/sdl/video/FfmpegVideoCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "support/RealContentFixture.h"
#include "ui/IntroVideoController.h"
#include "ui/MenuScreenController.h"
#include "ui/OutroLeave.h"

namespace {

constexpr int kFramesPerSecond = 30;

class VideoScenesTest : public RealContentFixture {
protected:
    void SetUp() override {
        RealContentFixture::SetUp();
        // The files' real lengths come from the decoder, as in the game.
        engine::sdl::FfmpegVideoCodec::InstallDefault();
        engine::Screen::ReportSize(1920, 1080);
        loads = engine::SceneManager::sceneLoaded.Subscribe(
            [this](engine::Scene scene, engine::LoadSceneMode) { loaded.push_back(scene.Name()); });
    }
    void TearDown() override {
        if (HasFailure())
            for (const engine::LogEntry& entry : log.Entries())
                if (entry.level != engine::LogLevel::Info) std::cerr << entry.text << "\n";
        engine::SceneManager::sceneLoaded.Unsubscribe(loads);
        IntroVideoController::enteredViaMenueViewOption = false;
        OutroLeave::enteredViaMenu = false;
        GameIO::DeleteKey("Option_VO_Language");
        engine::VideoCodec::Install(nullptr);
        RealContentFixture::TearDown();
    }
    static bool Loaded(const char* name) {
        return engine::SceneManager::GetSceneByName(name).IsValid();
    }
    bool WaitFor(const char* name, double seconds) {
        return driver.RunUntil([name] { return Loaded(name); },
                               static_cast<int>(seconds * kFramesPerSecond));
    }
    int TimesLoaded(const std::string& name) const {
        int times = 0;
        for (const std::string& each : loaded) times += each == name;
        return times;
    }
    void Press() { driver.ClickAt({960, 300}); }
    bool Leaving() {
        auto* intro = engine::FindObjectOfType<IntroVideoController>();
        return intro && intro->leaving;
    }
    bool ToTheMenu() {
        if (!StartPersistent(120)) return false;
        return WaitFor("MenuScreen", 5);
    }

    std::vector<std::string> loaded;
    engine::SubscriptionId loads = 0;
};

}  // namespace

TEST_F(VideoScenesTest, startUpPlaysTheIntroAndASkipReachesTheMenuWithSound) {
    RegisterGameScenes();
    engine::SceneManager::LoadScene("Boot");
    ASSERT_TRUE(WaitFor("Intro", 1));
    driver.AdvanceSeconds(1);
    Press();
    driver.AdvanceSeconds(0.5);
    Press();
    EXPECT_FALSE(Leaving()) << "presses during the logos are ignored";
    ASSERT_TRUE(driver.RunUntil(
        [] {
            auto* intro = engine::FindObjectOfType<IntroVideoController>();
            return intro && intro->logosEnded;
        },
        6 * kFramesPerSecond));
    Press();
    driver.AdvanceSeconds(1.2);
    Press();
    EXPECT_FALSE(Leaving()) << "presses 1.2 seconds apart are no double press";
    driver.AdvanceSeconds(0.6);
    Press();
    EXPECT_TRUE(Leaving());
    ASSERT_TRUE(WaitFor("MenuScreen", 8));
    EXPECT_TRUE(SoundManager::instance);
    EXPECT_TRUE(MusicManager::instance);
    EXPECT_TRUE(RunState::Current());
}

// Regression: leaving an intro opened from the menu loaded the menu and "Persistent" together.
TEST_F(VideoScenesTest, theIntroFromTheMenuLeavesThroughPersistentAlone) {
    ASSERT_TRUE(ToTheMenu());
    MenuScreenController::instance->Button_ShowVideo_Intro();
    ASSERT_TRUE(WaitFor("Intro", 2));
    loaded.clear();
    driver.AdvanceSeconds(0.5);
    driver.PressKey(engine::KeyCode::Escape);
    ASSERT_TRUE(WaitFor("MenuScreen", 8));
    driver.Step(5);
    EXPECT_EQ(TimesLoaded("Persistent"), 1);
    EXPECT_EQ(TimesLoaded("MenuScreen"), 1);
    EXPECT_TRUE(RunState::Current()) << "a fresh central controller came with Persistent";
    EXPECT_FALSE(IntroVideoController::enteredViaMenueViewOption);
}

TEST_F(VideoScenesTest, aChapterVideoPlaysOutIntoTheChapterScreen) {
    ASSERT_TRUE(StartPersistent(120));
    engine::SceneManager::LoadScene("IntroCh2");
    const float started = engine::Time::time();
    ASSERT_TRUE(WaitFor("ChapterScreen_ch01_ch02", 40));
    EXPECT_GE(engine::Time::time() - started, 29.f) << "the whole video played";
}

TEST_F(VideoScenesTest, theOutroFromTheMenuReturnsToIt) {
    ASSERT_TRUE(ToTheMenu());
    OutroLeave::enteredViaMenu = true;
    engine::SceneManager::LoadScene("Outro");
    ASSERT_TRUE(WaitFor("Outro", 1));
    driver.AdvanceSeconds(20);
    EXPECT_TRUE(Loaded("Outro")) << "the outro plays to its end";
    ASSERT_TRUE(WaitFor("MenuScreen", 20));
    EXPECT_FALSE(OutroLeave::enteredViaMenu);
}

TEST_F(VideoScenesTest, theOutroAtARunsEndLeadsToTheEpilogue) {
    ASSERT_TRUE(StartPersistent(120));
    engine::SceneManager::LoadScene("Outro");
    ASSERT_TRUE(WaitFor("Outro", 1));
    ASSERT_TRUE(WaitFor("EpilogueScene", 40));
    auto* run = dynamic_cast<DataController*>(RunState::Current());
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->ending, keys::Ending::GameEnd_Outro);
}

TEST_F(VideoScenesTest, germanVoiceOverOverFrenchTextShowsTheFrenchLinesInTime) {
    GameIO::SetString("Option_Language", "French");
    GameIO::SetString("Option_VO_Language", "German");
    ASSERT_TRUE(StartPersistent(120));
    IntroVideoController::enteredViaMenueViewOption = true;
    engine::SceneManager::LoadScene("Intro");
    ASSERT_TRUE(WaitFor("Intro", 1));
    ASSERT_TRUE(SubtitleManager::instance);
    EXPECT_EQ(SubtitleManager::instance->PlayerVoLanguage,
              SubtitleManager::PlayedVOLanguage::German);
    auto line = [this] {
        auto* text = driver.FindComponent<engine::Text>("IntroCanvas/Panel/Subtitle");
        return text ? text->GetText() : std::string("(no subtitle field)");
    };
    driver.AdvanceSeconds(4);
    EXPECT_EQ(line(), "") << "nothing before the first line";
    driver.AdvanceSeconds(1.5);
    EXPECT_EQ(line(), "Ce soir, les flambeaux passent sous la porte de Brandebourg.");
}

struct PressCase {
    const char* name;
    double gap;
    bool skips;
};

TEST_F(VideoScenesTest, aChapterVideoSkipsOnADoublePressOrEscape) {
    const PressCase cases[] = {{"0.2 s apart", 0.2, true}, {"0.3 s apart", 0.3, false}};
    ASSERT_TRUE(StartPersistent(120));
    for (const PressCase& c : cases) {
        engine::SceneManager::LoadScene("IntroCh3");
        ASSERT_TRUE(WaitFor("IntroCh3", 1)) << c.name;
        driver.AdvanceSeconds(2);
        Press();
        driver.AdvanceSeconds(c.gap - 2 * driver.FrameStep());
        Press();
        EXPECT_EQ(WaitFor("ChapterScreen_ch02_ch03", 1), c.skips) << c.name;
    }
    ASSERT_TRUE(Loaded("IntroCh3"));
    driver.PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(WaitFor("ChapterScreen_ch02_ch03", 1)) << "Escape released skips";
}

TEST_F(VideoScenesTest, aRadioWeekPlaysItsReportThenASong) {
    ASSERT_TRUE(StartPersistent(120));
    RunState* run = RunState::Current();
    run->week = 5;
    MusicManager::CheckForRadioReportAndPlay();
    MusicManager* player = MusicManager::instance.Get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->currentMain->Clip()->Name(), "Radio_Ch1_W05_ReichstagFire");
    driver.AdvanceSeconds(18);
    ASSERT_TRUE(player->currentMain->IsPlaying());
    EXPECT_EQ(player->currentMain->Clip()->Name().rfind("Marrowvale_", 0), 0u);
    EXPECT_GT(player->currentMain->Time(), 10) << "the song after a report starts in its middle";
}
