#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "OffscreenScreens.h"
#include "audio/VexaVideoPlayer.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/backend/sdl/video/FfmpegVideoCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "support/RealContentFixture.h"

namespace {

class VideoFrameScreenshotTest : public RealContentFixture,
                                 public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        RealContentFixture::SetUp();
        platform = OffscreenPlatform(GetParam().width, GetParam().height);
        ASSERT_TRUE(platform);
        engine::sdl::FfmpegVideoCodec::InstallDefault();
    }
    void TearDown() override {
        engine::VideoCodec::Install(nullptr);
        RealContentFixture::TearDown();
    }

    std::unique_ptr<engine::sdl::SdlPlatform> platform;
};

}  // namespace

// The second chapter's video plays in the window fitted inside the screen: its picture covers
// the middle, and outside the fitted box the black of the camera remains.
TEST_P(VideoFrameScreenshotTest, aChapterVideosPictureFillsItsFittedBox) {
    ASSERT_TRUE(StartPersistent(120));
    engine::SceneManager::LoadScene("IntroCh2");
    auto playing = [] {
        auto* player = engine::FindObjectOfType<Vexa::VexaVideoPlayer>();
        return player && player->IsPlaying() && player->player &&
               player->player->Surface() != nullptr;
    };
    ASSERT_TRUE(driver.RunUntil(playing, 300));
    driver.AdvanceSeconds(6);
    auto* player = engine::FindObjectOfType<Vexa::VexaVideoPlayer>();
    ASSERT_NE(player, nullptr);
    platform->DrawFrame();
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(platform->ReadPixels(pixels, width, height));
    EXPECT_TRUE(platform->SavePng("video_IntroCh2_" + std::string(GetParam().name) + ".png"));

    const engine::Rect fit = engine::VideoPlayer::FitRect(
        engine::VideoAspectRatio::FitInside,
        {static_cast<float>(player->player->Width()), static_cast<float>(player->player->Height())},
        {static_cast<float>(width), static_cast<float>(height)});
    // Within the box the screen shows the decoded picture, scaled: compare a grid of points.
    const engine::VideoFrame& frame = player->player->CurrentFrame();
    int close = 0, points = 0;
    for (int gy = 1; gy < 8; ++gy) {
        for (int gx = 1; gx < 8; ++gx) {
            const float u = gx / 8.f, v = gy / 8.f;
            const int sx = static_cast<int>(fit.x + u * fit.width);
            const int sy = static_cast<int>(height - (fit.y + (1 - v) * fit.height));
            const int fx = static_cast<int>(u * frame.width),
                      fy = static_cast<int>(v * frame.height);
            const std::uint8_t* s = &pixels[(static_cast<size_t>(sy) * width + sx) * 4];
            const std::uint8_t* f = &frame.rgba[(static_cast<size_t>(fy) * frame.width + fx) * 4];
            bool same = true;
            for (int c = 0; c < 3; ++c) same = same && std::abs(s[c] - f[c]) < 48;
            close += same;
            ++points;
        }
    }
    EXPECT_GE(close, points * 8 / 10) << close << " of " << points << " points match the video";
    if (fit.y >= 1) {
        const std::uint8_t* above =
            &pixels[(static_cast<size_t>(fit.y / 2) * width + width / 2) * 4];
        EXPECT_LT(above[0] + above[1] + above[2], 12) << "black above the fitted picture";
    }
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhonePortrait, VideoFrameScreenshotTest,
                         ::testing::Values(ScreenSize{1920, 1080, "Desktop"},
                                           ScreenSize{720, 1560, "PhonePortrait"}),
                         [](const auto& info) { return std::string(info.param.name); });
