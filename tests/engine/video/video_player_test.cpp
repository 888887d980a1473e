#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

#include "engine/audio/AudioClip.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/backend/sdl/video/FfmpegVideoCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/video/VideoPlayer.h"

using engine::VideoPlayer;

namespace {

std::string Asset(const std::string& name) {
    const char* root = std::getenv("GAME_SOURCE_DIR");
    return std::string(root ? root : ".") + "/tests/assets/" + name;
}

class VideoPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::sdl::FfmpegVideoCodec::InstallDefault();
        player = engine::GameObject::Create("Video")->AddComponent<VideoPlayer>();
        player->SetPlayOnAwake(false);
        player->prepareCompleted.Subscribe([this](VideoPlayer&) { events.push_back("prepared"); });
        player->loopPointReached.Subscribe([this](VideoPlayer&) { events.push_back("loop"); });
        player->errorReceived.Subscribe([this](VideoPlayer&, const std::string& m) {
            events.push_back("error");
            message = m;
        });
        driver.Step();
    }
    void TearDown() override { engine::VideoCodec::Install(nullptr); }

    engine::headless::TestDriver driver;
    VideoPlayer* player = nullptr;
    std::vector<std::string> events;
    std::string message;
};

TEST_F(VideoPlayerTest, PreparesWithTheFilesRealLengthAndPlaysToItsEnd) {
    player->SetUrl(Asset("test_pattern.mp4"));
    EXPECT_EQ(player->Length(), 0);
    player->Prepare();
    EXPECT_FALSE(player->IsPrepared()) << "preparing reports in the next update";
    driver.Step();
    ASSERT_TRUE(player->IsPrepared());
    EXPECT_DOUBLE_EQ(player->Length(), 2.0);
    EXPECT_EQ(player->FrameCount(), 50);
    EXPECT_FLOAT_EQ(player->FrameRate(), 25);
    EXPECT_EQ(player->Width(), 160);
    EXPECT_EQ(player->Height(), 90);

    player->Play();
    driver.AdvanceSeconds(1.0);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_NEAR(player->Time(), 1.0, 1.0 / 30 + 1e-9);
    EXPECT_EQ(player->Frame(), static_cast<long long>(player->Time() * 25 + 1e-6));
    EXPECT_TRUE(driver.RunUntil([&] { return !player->IsPlaying(); }, 60));
    EXPECT_THAT(events, testing::ElementsAre("prepared", "loop"));
    EXPECT_DOUBLE_EQ(player->Time(), 2.0);
    EXPECT_EQ(player->Frame(), 49);
    driver.Step(30);
    EXPECT_EQ(events.size(), 2u) << "a finished video raises its end once";
}

TEST_F(VideoPlayerTest, DecodedPicturesFollowThePlayhead) {
    player->SetUrl(Asset("test_pattern.mp4"));
    player->Play();
    driver.Step(2);
    const engine::VideoFrame& frame = player->CurrentFrame();
    ASSERT_EQ(frame.width, 160);
    ASSERT_EQ(frame.rgba.size(), 160u * 90 * 4);
    EXPECT_EQ(frame.index, player->Frame());
    auto first = frame.version;
    std::vector<std::uint8_t> early = frame.rgba;
    driver.AdvanceSeconds(1);
    EXPECT_GT(frame.version, first);
    EXPECT_EQ(frame.index, player->Frame());
    EXPECT_NE(frame.rgba, early) << "the test pattern moves from frame to frame";
}

TEST_F(VideoPlayerTest, LoopingRaisesAtEveryPassAndKeepsPlaying) {
    player->SetUrl(Asset("test_pattern.mp4"));
    player->SetLooping(true);
    player->Play();
    driver.AdvanceSeconds(4.3);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_THAT(events, testing::ElementsAre("prepared", "loop", "loop"));
    EXPECT_LT(player->Time(), 0.5);
}

TEST_F(VideoPlayerTest, PauseHoldsAndStopRewinds) {
    player->SetUrl(Asset("test_pattern.mp4"));
    player->Play();
    driver.Step(10);
    player->Pause();
    double held = player->Time();
    driver.Step(10);
    EXPECT_EQ(player->Time(), held);
    EXPECT_TRUE(player->IsPaused());
    player->Stop();
    EXPECT_EQ(player->Time(), 0);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(player->IsPrepared());
}

struct BadVideo {
    const char* name;
    const char* file;
};

void PrintTo(const BadVideo& c, std::ostream* os) { *os << c.name; }

class VideoErrorTest : public VideoPlayerTest, public testing::WithParamInterface<BadVideo> {};

TEST_P(VideoErrorTest, RaisesTheErrorEventInsteadOfHanging) {
    engine::LogCapture log;
    player->SetUrl(Asset(GetParam().file));
    player->Play();
    EXPECT_TRUE(driver.RunUntil([&] { return !events.empty(); }, 5));
    EXPECT_THAT(events, testing::ElementsAre("error"));
    EXPECT_THAT(message, testing::HasSubstr(GetParam().file));
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->Length(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "VideoPlayer cannot play"));
    driver.Step(5);
    EXPECT_EQ(events.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, VideoErrorTest,
                         testing::Values(BadVideo{"Missing", "Videos/none_such.mp4"},
                                         BadVideo{"Broken", "broken.mp4"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VideoPlayerTest, WithoutACodecEveryVideoFailsClearly) {
    engine::VideoCodec::Install(nullptr);
    player->SetUrl(Asset("test_pattern.mp4"));
    player->Prepare();
    driver.Step();
    EXPECT_THAT(message, testing::HasSubstr("no video decoder installed"));
}

TEST(FfmpegStreamTest, SoundTrackComesOutAsAClipOfTheVideosLength) {
    engine::Log::SetEcho(false);
    engine::sdl::FfmpegVideoCodec codec;
    std::string error;
    auto stream = codec.Open(Asset("test_pattern.mp4"), error);
    ASSERT_TRUE(stream) << error;
    EXPECT_TRUE(stream->Info().hasAudio);
    auto track = stream->AudioTrack();
    ASSERT_TRUE(track);
    EXPECT_NEAR(track->Length(), 2.0, 0.05);
    EXPECT_EQ(track->Channels(), 2);
}

}  // namespace
