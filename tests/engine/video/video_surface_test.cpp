#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/TestDriver.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/backend/sdl/video/FfmpegVideoCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/VectorRenderer.h"
#include "engine/video/VideoPlayer.h"

using engine::VideoPlayer;

namespace {

std::string Asset(const std::string& name) {
    const char* root = std::getenv("GAME_SOURCE_DIR");
    return std::string(root ? root : ".") + "/tests/assets/" + name;
}

// A camera and a player of the 160x90 test pattern drawn onto it.
class VideoSurfaceTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::sdl::FfmpegVideoCodec::InstallDefault();
        camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        camera->SetBackgroundColor({0, 0, 1, 1});
        player = engine::GameObject::Create("Video")->AddComponent<VideoPlayer>();
        player->SetPlayOnAwake(false);
        player->SetTargetCamera(&camera->gameObject());
        player->SetAspectRatio(engine::VideoAspectRatio::FitInside);
        player->SetUrl(Asset("test_pattern.mp4"));
    }
    void TearDown() override { engine::VideoCodec::Install(nullptr); }

    // The video's quad in the frame's draw list, with its place among the commands.
    const engine::DrawCommand* VideoQuad(const engine::DrawList& list, int* position = nullptr) {
        const auto& commands = list.Commands();
        for (size_t i = 0; i < commands.size(); ++i) {
            if (commands[i].picture && commands[i].picture == player->Surface().get()) {
                if (position) *position = static_cast<int>(i);
                return &commands[i];
            }
        }
        return nullptr;
    }

    engine::headless::TestDriver driver;
    engine::Camera* camera = nullptr;
    VideoPlayer* player = nullptr;
};

TEST_F(VideoSurfaceTest, theDecodedPictureIsDrawnFittedIntoTheTargetCamera) {
    engine::DrawList list;
    engine::FrameBuilder::Build(list);
    EXPECT_EQ(VideoQuad(list), nullptr) << "nothing is drawn before a picture is decoded";

    player->Play();
    driver.AdvanceSeconds(0.5);
    ASSERT_TRUE(player->Surface());
    engine::FrameBuilder::Build(list);
    const engine::DrawCommand* quad = VideoQuad(list);
    ASSERT_NE(quad, nullptr);
    const engine::RenderTexture& texture = *player->Surface()->Texture();
    EXPECT_EQ(texture.Width(), 160);
    EXPECT_EQ(texture.Height(), 90);
    EXPECT_EQ(texture.Pixels(), player->CurrentFrame().rgba)
        << "the surface holds the decoded picture the player shows";

    const engine::Rect area = camera->PixelRect();
    const engine::Rect fit = VideoPlayer::FitRect(engine::VideoAspectRatio::FitInside, {160, 90},
                                                  {area.width, area.height});
    const engine::DrawVertex& bottomLeft = list.Vertices()[quad->firstVertex];
    const engine::DrawVertex& topRight = list.Vertices()[quad->firstVertex + 2];
    EXPECT_FLOAT_EQ(bottomLeft.position.x, area.x + fit.x);
    EXPECT_FLOAT_EQ(bottomLeft.position.y, area.y + fit.y);
    EXPECT_FLOAT_EQ(topRight.position.x, area.x + fit.x + fit.width);
    EXPECT_FLOAT_EQ(topRight.position.y, area.y + fit.y + fit.height);
    EXPECT_FLOAT_EQ(list.Vertices()[quad->firstVertex + 1].uv.y, 0)
        << "the picture's top row is drawn at the top";
}

TEST_F(VideoSurfaceTest, theSurfaceIsWrittenOncePerNewPictureNotPerFrame) {
    player->Play();
    driver.Step();
    driver.Step();
    ASSERT_TRUE(player->Surface());
    const engine::RenderTexture& texture = *player->Surface()->Texture();
    // 120 frames a second against a 25 frames a second video: most updates bring no picture.
    driver.SetFrameStep(1.0 / 120);
    const auto before = texture.Version();
    const auto firstPicture = player->CurrentFrame().index;
    driver.Step(12);
    const auto pictures = player->CurrentFrame().index - firstPicture;
    EXPECT_GE(pictures, 2);
    EXPECT_EQ(texture.Version() - before, static_cast<std::uint64_t>(pictures));
}

TEST_F(VideoSurfaceTest, farPlaneDrawsBehindTheCamerasWorldAndNearPlaneInFront) {
    auto* square = engine::GameObject::Create("Square")->AddComponent<engine::VectorRenderer>();
    square->SetVectorImage(engine::Picture::FromSvg(
        "square", "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'/>"));
    player->Play();
    driver.AdvanceSeconds(0.2);
    struct Case {
        engine::VideoRenderMode mode;
        bool videoFirst;
    };
    for (Case c : {Case{engine::VideoRenderMode::CameraFarPlane, true},
                   Case{engine::VideoRenderMode::CameraNearPlane, false}}) {
        player->SetRenderMode(c.mode);
        engine::DrawList list;
        engine::FrameBuilder::Build(list);
        int video = -1, world = -1;
        ASSERT_NE(VideoQuad(list, &video), nullptr);
        for (size_t i = 0; i < list.Commands().size(); ++i)
            if (list.Commands()[i].picture && list.Commands()[i].picture->Name() == "square")
                world = static_cast<int>(i);
        ASSERT_GE(world, 0);
        EXPECT_EQ(video < world, c.videoFirst)
            << engine::Enum<engine::VideoRenderMode>::Name(c.mode);
    }
    for (auto mode : {engine::VideoRenderMode::APIOnly, engine::VideoRenderMode::RenderTexture}) {
        player->SetRenderMode(mode);
        engine::DrawList list;
        engine::FrameBuilder::Build(list);
        EXPECT_EQ(VideoQuad(list), nullptr) << engine::Enum<engine::VideoRenderMode>::Name(mode);
    }
    player->SetRenderMode(engine::VideoRenderMode::CameraNearPlane);
    player->SetTargetCamera(nullptr);
    engine::DrawList list;
    engine::FrameBuilder::Build(list);
    EXPECT_EQ(VideoQuad(list), nullptr) << "without a target camera nothing is drawn";
}

// The window backend's software renderer: the frame's middle pixel is the video's.
TEST_F(VideoSurfaceTest, theWindowShowsTheDecodedPictureInScreenshotMode) {
    engine::sdl::WindowOptions options;
    options.offscreen = true;
    options.software = true;
    options.width = 320;
    options.height = 180;
    auto platform = engine::sdl::SdlPlatform::Create(options);
    ASSERT_TRUE(platform);
    player->Play();
    driver.AdvanceSeconds(0.6);
    ASSERT_TRUE(player->Surface());
    platform->DrawFrame();
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(platform->ReadPixels(pixels, width, height));
    ASSERT_EQ(width, 320);
    const std::vector<std::uint8_t>& frame = player->CurrentFrame().rgba;
    // The 160x90 picture fills the 320x180 screen: screen pixel (x, y) shows (x / 2, y / 2),
    // give or take the scaling's blend at sharp edges; the pattern's middle, with its small
    // moving digits, is left out.
    auto differenceNear = [&](int x, int y) {
        int best = 255;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const int vx = std::clamp(x / 2 + dx, 0, 159), vy = std::clamp(y / 2 + dy, 0, 89);
                const size_t screen = (static_cast<size_t>(y) * width + x) * 4;
                const size_t video = (static_cast<size_t>(vy) * 160 + vx) * 4;
                int worst = 0;
                for (int channel = 0; channel < 3; ++channel)
                    worst = std::max(worst,
                                     std::abs(pixels[screen + channel] - frame[video + channel]));
                best = std::min(best, worst);
            }
        return best;
    };
    int checked = 0;
    for (int y : {30, 90, 150}) {
        for (int x : {40, 100, 280}) {
            EXPECT_LT(differenceNear(x, y), 24) << "pixel " << x << "," << y;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 9);
    const size_t middle = (static_cast<size_t>(90) * width + 160) * 4;
    EXPECT_FALSE(pixels[middle] == 0 && pixels[middle + 1] == 0 && pixels[middle + 2] == 255)
        << "the camera's blue background is covered by the video";
}

}  // namespace
