#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/backend/headless/TestDriver.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

// The window leaves an unchanged frame on screen and draws a changed one at once.
TEST(RedrawTest, onlyAChangedFrameIsDrawnAgain) {
    Log::SetEcho(false);
    headless::TestDriver driver;
    sdl::WindowOptions options;
    options.offscreen = true;
    options.software = true;
    options.width = 320;
    options.height = 180;
    auto platform = sdl::SdlPlatform::Create(options);
    ASSERT_TRUE(platform);
    auto* canvas = RectTransform::CreateObject("Canvas", nullptr);
    canvas->gameObject().AddComponent<Canvas>();
    auto* box = RectTransform::CreateObject("Box", &canvas->gameObject());
    box->SetAnchors({0, 0}, {1, 1});
    box->SetSizeDelta({0, 0});
    auto* image = box->gameObject().AddComponent<Image>();
    image->SetColor({1, 0, 0, 1});
    auto centre = [&] {
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(platform->ReadPixels(rgba, w, h));
        const std::size_t i = (static_cast<std::size_t>(h / 2) * w + w / 2) * 4;
        return std::vector<int>{rgba[i], rgba[i + 1], rgba[i + 2]};
    };

    driver.Step();
    platform->Render();
    EXPECT_FALSE(platform->LastFrameUnchanged());
    EXPECT_EQ(centre(), (std::vector<int>{255, 0, 0}));
    driver.Step();
    platform->Render();
    EXPECT_TRUE(platform->LastFrameUnchanged());

    image->SetColor({0, 0, 1, 1});
    driver.Step();
    platform->Render();
    EXPECT_FALSE(platform->LastFrameUnchanged());
    EXPECT_EQ(centre(), (std::vector<int>{0, 0, 255}));

    // A frame drawn for a screenshot replaces what the window showed; the next is drawn whole.
    platform->DrawFrame();
    platform->Render();
    EXPECT_FALSE(platform->LastFrameUnchanged());
}
