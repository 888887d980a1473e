#include "audio/VexaVideoPlayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/backend/sdl/video/FfmpegVideoCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryPaths.h"

using Vexa::VexaVideoPlayer;
using Mode = VexaVideoPlayer::ScaleMode;
using State = VexaVideoPlayer::State;

namespace {

struct FitCase {
    Mode mode;
    float width, height, aspect;
    float expectedWidth, expectedHeight;
};

void PrintTo(const FitCase& c, std::ostream* out) {
    *out << engine::Enum<Mode>::Name(c.mode) << " " << c.width << "x" << c.height;
}

class FitSizeTest : public ::testing::TestWithParam<FitCase> {};

class VexaVideoPlayerTest : public ::testing::Test {
protected:
    VexaVideoPlayerTest() {
        engine::Log::SetEcho(false);
        engine::Paths::SetOverrides(paths.Root() + "/persistent", paths.Root() + "/content");
    }
    VexaVideoPlayer& Player(const std::string& path) {
        auto* player = engine::GameObject::Create("Video")->AddComponent<VexaVideoPlayer>();
        player->videoStreamingPath = path;
        player->StateChanged.Subscribe([this](State, State next) { states.push_back(next); });
        return *player;
    }

    engine::TemporaryPaths paths;
    engine::headless::TestDriver driver;
    std::vector<State> states;
};

}  // namespace

TEST_P(FitSizeTest, theSurfaceKeepsItsAspectByTheMode) {
    const FitCase& c = GetParam();
    const engine::Vector2 size = VexaVideoPlayer::FitSize(c.mode, c.width, c.height, c.aspect);
    EXPECT_NEAR(size.x, c.expectedWidth, 0.01);
    EXPECT_NEAR(size.y, c.expectedHeight, 0.01);
}

constexpr float k169 = 16.f / 9.f;
INSTANTIATE_TEST_SUITE_P(
    Modes, FitSizeTest,
    ::testing::Values(FitCase{Mode::FIT_INSIDE, 2400, 1080, k169, 1920, 1080},
                      FitCase{Mode::FIT_OUTSIDE, 2400, 1080, k169, 2400, 1350},
                      FitCase{Mode::FIT_HORIZONTAL, 2400, 1080, k169, 2400, 1350},
                      FitCase{Mode::FIT_VERTICAL, 2400, 1080, k169, 1920, 1080},
                      FitCase{Mode::FIT_INSIDE, 1440, 1080, k169, 1440, 810},
                      FitCase{Mode::FIT_OUTSIDE, 1440, 1080, k169, 1920, 1080},
                      FitCase{Mode::FIT_INSIDE, 1080, 2400, k169, 1080, 607.5f},
                      FitCase{Mode::FIT_OUTSIDE, 1080, 2400, k169, 2400 * k169, 2400},
                      FitCase{Mode::FIT_OUTSIDE, 1080, 1200, 9.f / 16.f, 1080, 1920},
                      FitCase{Mode::STRETCH, 1080, 1200, k169, 1080, 1200}),
    [](const ::testing::TestParamInfo<FitCase>& info) {
        return engine::Enum<Mode>::Name(info.param.mode) + "_" +
               std::to_string(static_cast<int>(info.param.width)) + "x" +
               std::to_string(static_cast<int>(info.param.height)) + "_" +
               std::to_string(info.index);
    });

TEST_F(VexaVideoPlayerTest, stoppingFromAnyStateReportsReady) {
    auto& player = Player("Videos/None");
    driver.Step();
    EXPECT_EQ(player.Duration(), 0) << "no length before the first preload";
    player.PausePlayback();
    EXPECT_EQ(player.CurrentState(), State::PAUSED);
    player.StopPlayback();
    EXPECT_EQ(player.CurrentState(), State::READY);
    EXPECT_EQ(states, (std::vector<State>{State::PAUSED, State::READY}));
}

// Regression: a missing file left the player preloading for ever, and the scene with it.
TEST_F(VexaVideoPlayerTest, aMissingVideoEndsReadyWithoutPlaying) {
    auto& player = Player("Videos/Missing");
    engine::LogCapture log;
    player.StartCoroutine(player.PreloadAndStartPlayback());
    ASSERT_TRUE(driver.RunUntil([&] { return player.CurrentState() != State::PRELOADING; }, 400));
    driver.AdvanceSeconds(1);
    EXPECT_EQ(player.CurrentState(), State::READY);
    EXPECT_TRUE(player.Failed());
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Videos/Missing cannot be played"));
}

TEST_F(VexaVideoPlayerTest, aManualPlayerWaitsForItsUpdateOrTheTimeOut) {
    auto& player = Player("Videos/Missing");
    player.updateMode = VexaVideoPlayer::UpdateMode::MANUAL;
    player.Preload();
    driver.AdvanceSeconds(VexaVideoPlayer::kPreloadTimeout + 1);
    EXPECT_EQ(player.CurrentState(), State::READY);
    EXPECT_FALSE(player.IsPreloaded());
}

// The engine leaves drift to its users: with a separate sound the pictures follow the sound.
TEST_F(VexaVideoPlayerTest, thePicturesKeepToTheSeparateSound) {
    const char* source = std::getenv("GAME_SOURCE_DIR");
    engine::Paths::SetOverrides(paths.Root() + "/persistent",
                                std::string(source ? source : ".") + "/content");
    engine::sdl::FfmpegVideoCodec::InstallDefault();
    auto& player = Player("Videos/IntroCh2");
    auto* sound = player.gameObject().AddComponent<engine::AudioSource>();
    sound->SetPlayOnAwake(false);
    player.useSeparateAudio = true;
    player.audioSource = engine::Ref<engine::AudioSource>(sound);
    player.audioClip = engine::AudioClip::Create("Bed", 40);
    player.StartCoroutine(player.PreloadAndStartPlayback());
    ASSERT_TRUE(driver.RunUntil([&] { return player.CurrentState() == State::PLAYING; }, 60));
    driver.AdvanceSeconds(1);
    ASSERT_TRUE(player.IsPlaying());
    sound->SetTime(12);
    driver.Step(2);
    EXPECT_NEAR(player.PlaybackTime(), sound->Time(), VexaVideoPlayer::kLargestDrift + 0.07);
    engine::VideoCodec::Install(nullptr);
}
