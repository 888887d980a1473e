#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/backend/headless/TestDriver.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/VectorRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

struct Pixel {
    int r, g, b;
};

}  // namespace

// A small demo screen drawn offscreen by the window backend, checked at known pixels.
class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        sdl::WindowOptions options;
        options.offscreen = true;
        options.software = true;
        options.width = 640;
        options.height = 360;
        platform = sdl::SdlPlatform::Create(options);
        ASSERT_TRUE(platform);
    }

    Pixel At(int x, int yFromBottom) {
        int index = ((height - 1 - yFromBottom) * width + x) * 4;
        return {pixels[index], pixels[index + 1], pixels[index + 2]};
    }

    void Capture() {
        platform->DrawFrame();
        ASSERT_TRUE(platform->ReadPixels(pixels, width, height));
    }

    headless::TestDriver driver;
    std::unique_ptr<sdl::SdlPlatform> platform;
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
};

TEST_F(ScreenshotTest, DemoCanvasShowsItsImageTextAndWorldVectorAtKnownPlaces) {
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    auto* camera = camObject->AddComponent<Camera>();
    camera->SetOrthographicSize(5);
    camera->SetBackgroundColor({0, 0, 1, 1});

    // A green vector square, one world unit wide, at world (-4, 0): screen x = 320 - 4 * 36.
    GameObject* marker = GameObject::Create("Marker");
    marker->transform().SetPosition({-4, 0, 0});
    auto* vector = marker->AddComponent<VectorRenderer>();
    vector->SetVectorImage(
        Picture::FromSvg("square",
                         "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
                         "<rect width='100' height='100' fill='#00ff00'/></svg>"));

    auto* canvasRect = RectTransform::CreateObject("Canvas", nullptr);
    canvasRect->gameObject().AddComponent<Canvas>();
    canvasRect->gameObject().AddComponent<CanvasScaler>();
    // Scaled by a third from 1920x1080: a 300x300 red square in the lower right quarter.
    auto* box = RectTransform::CreateObject("Box", &canvasRect->gameObject());
    box->SetAnchors({1, 0}, {1, 0});
    box->SetPivot({1, 0});
    box->SetAnchoredPosition({-60, 60});
    box->SetSizeDelta({300, 300});
    box->gameObject().AddComponent<Image>()->SetColor({1, 0, 0, 1});
    auto* label = RectTransform::CreateObject("Label", &canvasRect->gameObject());
    label->SetAnchors({0, 1}, {0, 1});
    label->SetPivot({0, 1});
    label->SetAnchoredPosition({30, -30});
    label->SetSizeDelta({900, 150});
    auto* text = label->gameObject().AddComponent<Text>();
    text->SetText("WWWWWWWW");
    text->SetFontSize(120);
    text->SetColor({1, 1, 1, 1});

    Capture();
    Pixel red = At(640 - 20 - 50, 20 + 50);
    EXPECT_EQ(red.r, 255);
    EXPECT_EQ(red.g, 0);
    EXPECT_EQ(red.b, 0);
    Pixel background = At(320, 180);
    EXPECT_EQ(background.b, 255);
    EXPECT_EQ(background.r, 0);
    Pixel green = At(320 - 4 * 36, 180);
    EXPECT_EQ(green.g, 255);
    EXPECT_EQ(green.r, 0);

    int bright = 0;
    for (int y = 360 - 10 - 50; y < 360 - 10; ++y)
        for (int x = 10; x < 310; ++x)
            if (Pixel p = At(x, y); p.r > 200 && p.g > 200 && p.b > 200) ++bright;
    EXPECT_GT(bright, 500) << "the label's glyphs are drawn";

    text->SetMaxVisibleCharacters(0);
    Capture();
    bright = 0;
    for (int y = 360 - 10 - 50; y < 360 - 10; ++y)
        for (int x = 10; x < 310; ++x)
            if (Pixel p = At(x, y); p.r > 200 && p.g > 200 && p.b > 200) ++bright;
    EXPECT_EQ(bright, 0);
}
