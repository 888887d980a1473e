#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/TestDriver.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/VectorRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// Left half red, right half blue.
std::shared_ptr<Picture> TwoHalves(const std::string& name, int width, int height) {
    const std::string w = std::to_string(width), h = std::to_string(height),
                      half = std::to_string(width / 2);
    return Picture::FromSvg(name, "<svg xmlns='http://www.w3.org/2000/svg' width='" + w +
                                      "' height='" + h + "'><rect width='" + half + "' height='" +
                                      h + "' fill='#ff0000'/><rect x='" + half + "' width='" +
                                      half + "' height='" + h + "' fill='#0000ff'/></svg>");
}

}  // namespace

// A 640x360 offscreen window with a camera showing 36 pixels a world unit.
class PictureCacheTest : public ::testing::Test {
protected:
    void Open(std::size_t pictureMemory = std::size_t{64} << 20) {
        Log::SetEcho(false);
        sdl::WindowOptions options;
        options.offscreen = true;
        options.software = true;
        options.width = 640;
        options.height = 360;
        options.pictureMemoryBytes = pictureMemory;
        platform = sdl::SdlPlatform::Create(options);
        ASSERT_TRUE(platform);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<Camera>();
        camera->SetOrthographicSize(5);
        camera->SetBackgroundColor({0, 0, 0, 1});
    }
    VectorRenderer* WorldPicture(std::shared_ptr<Picture> picture, float scale) {
        GameObject* o = GameObject::Create(picture->Name());
        o->transform().SetLocalScale({scale, scale, 1});
        auto* renderer = o->AddComponent<VectorRenderer>();
        renderer->SetVectorImage(std::move(picture));
        return renderer;
    }
    void Draw() {
        driver.Step();
        platform->DrawFrame();
    }
    Rgb At(int x, int yFromTop) {
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(platform->ReadPixels(rgba, w, h));
        const std::size_t i = (static_cast<std::size_t>(yFromTop) * w + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    // One zoom in and back out, a step a frame.
    void ZoomCycle() {
        for (int i = 0; i <= 30; ++i) {
            camera->SetOrthographicSize(5.f - 4.f * static_cast<float>(i) / 30);
            Draw();
        }
        for (int i = 30; i >= 0; --i) {
            camera->SetOrthographicSize(5.f - 4.f * static_cast<float>(i) / 30);
            Draw();
        }
    }

    headless::TestDriver driver;
    std::unique_ptr<sdl::SdlPlatform> platform;
    Camera* camera = nullptr;
};

TEST_F(PictureCacheTest, aRepeatedZoomRasterisesNothingAfterItsFirstCycle) {
    Open();
    WorldPicture(TwoHalves("map", 400, 200), 2);
    ZoomCycle();
    const std::size_t first = platform->VectorRasterisations();
    EXPECT_GT(first, 0u);
    EXPECT_LT(first, 30u) << "the frames of a zoom share a few fixed scales";
    ZoomCycle();
    ZoomCycle();
    EXPECT_EQ(platform->VectorRasterisations(), first);
}

TEST_F(PictureCacheTest, theLeastRecentlyDrawnPictureGoesFirstWhenMemoryRunsOut) {
    // Room for two of the three pictures of 640x320 pixels.
    Open(std::size_t{2} * 640 * 360 * 4 + 4096);
    VectorRenderer* a = WorldPicture(TwoHalves("a", 1000, 500), 1.78f);
    VectorRenderer* b = WorldPicture(TwoHalves("b", 1000, 500), 1.78f);
    VectorRenderer* c = WorldPicture(TwoHalves("c", 1000, 500), 1.78f);
    auto show = [&](VectorRenderer* shown) {
        for (VectorRenderer* r : {a, b, c}) r->gameObject().SetActive(r == shown);
        Draw();
        Draw();
    };
    show(a);
    show(b);
    const std::size_t both = platform->VectorRasterisations();
    show(a);
    EXPECT_EQ(platform->VectorRasterisations(), both) << "a and b fit together";
    show(c);
    const std::size_t withC = platform->VectorRasterisations();
    EXPECT_GT(withC, both);
    show(a);
    EXPECT_EQ(platform->VectorRasterisations(), withC) << "a, drawn after b, stayed";
    show(b);
    EXPECT_GT(platform->VectorRasterisations(), withC) << "b was the one to go";
    EXPECT_LE(platform->CachedTextureBytes(), std::size_t{2} * 640 * 360 * 4 + 4096);
}

TEST_F(PictureCacheTest, aPictureAtRestIsDrawnAtItsExactSize) {
    Open();
    // One-pixel stripes stay pure black and white only when nothing scales them.
    std::string stripes =
        "<svg xmlns='http://www.w3.org/2000/svg' width='401' height='50'>"
        "<rect width='401' height='50' fill='#000000'/>";
    for (int x = 0; x < 401; x += 2)
        stripes += "<rect x='" + std::to_string(x) + "' width='1' height='50' fill='#ffffff'/>";
    stripes += "</svg>";
    auto* rect = RectTransform::CreateObject("Canvas", nullptr);
    rect->gameObject().AddComponent<Canvas>();
    auto* strip = RectTransform::CreateObject("Stripes", &rect->gameObject());
    strip->SetAnchors({0, 1}, {0, 1});
    strip->SetPivot({0, 1});
    strip->SetAnchoredPosition({10, -10});
    strip->SetSizeDelta({401, 50});
    strip->gameObject().AddComponent<Image>()->SetSprite(Picture::FromSvg("stripes", stripes));
    Draw();
    Draw();
    for (int x = 10; x < 40; ++x) {
        const Rgb p = At(x, 30);
        const int expected = (x - 10) % 2 == 0 ? 255 : 0;
        EXPECT_EQ(p, (Rgb{expected, expected, expected})) << "at x " << x;
    }
}

// A map many times the screen, at rest and on the move, shows the right part of itself: the
// copy is cut to the screen and its tiles land where the whole would.
TEST_F(PictureCacheTest, aPictureFarLargerThanTheScreenShowsTheRightPartOfItself) {
    Open();
    // 400x200 units at 100 a unit, scaled by 20: 80x40 world units, 2880x1440 pixels.
    WorldPicture(TwoHalves("map", 400, 200), 20);
    for (float size : {5.f, 4.7f, 4.4f, 4.4f}) {
        camera->SetOrthographicSize(size);
        Draw();
        EXPECT_EQ(At(100, 180), (Rgb{255, 0, 0})) << "ortho size " << size;
        EXPECT_EQ(At(300, 20), (Rgb{255, 0, 0})) << "ortho size " << size;
        EXPECT_EQ(At(340, 340), (Rgb{0, 0, 255})) << "ortho size " << size;
        EXPECT_EQ(At(630, 5), (Rgb{0, 0, 255})) << "ortho size " << size;
    }
    // Moved so that its left edge is on screen: black beyond it.
    camera->transform().SetPosition({-40, 0, -10});
    Draw();
    Draw();
    EXPECT_EQ(At(300, 180), (Rgb{0, 0, 0}));
    EXPECT_EQ(At(340, 180), (Rgb{255, 0, 0}));
}
