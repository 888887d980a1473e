#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "KeyboardPlayer.h"
#include "MenuFixture.h"
#include "OffscreenScreens.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace {

struct Rgb {
    float r, g, b;
};

// Relative luminance and contrast ratio as the accessibility guidelines define them.
float Luminance(Rgb c) {
    auto linear = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}
float Contrast(Rgb a, Rgb b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Where a control is drawn, what lies at its left edge: its own fill just inside, the two
// bands of the mark just outside and the ground beyond them.
struct EdgeSamples {
    Rgb inside, darkBand, lightBand, ground;
};

class KeyboardOutlineTest : public MenuFixture {
protected:
    void SetUp() override {
        platform = OffscreenPlatform(1920, 1080);
        ASSERT_TRUE(platform);
        driver.Step(2);
    }

    EdgeSamples Samples(const std::string& path) {
        driver.Step(2);
        platform->DrawFrame();
        std::vector<std::uint8_t> pixels;
        int width = 0, height = 0;
        EXPECT_TRUE(platform->ReadPixels(pixels, width, height));
        engine::Canvas::UpdateAll();
        auto* rect = driver.FindComponent<engine::RectTransform>(path);
        EXPECT_NE(rect, nullptr) << path;
        if (!rect || pixels.empty()) return {};
        const engine::Canvas* canvas = rect->GetComponentInParent<engine::Canvas>(true);
        const engine::Rect r = engine::RectTransformUtility::ScreenRect(
            *rect, canvas ? canvas->EventCamera() : nullptr);
        const int y = static_cast<int>(r.center().y);
        auto at = [&](float x) {
            const int px = std::clamp(static_cast<int>(x), 0, width - 1);
            const int row = std::clamp(height - 1 - y, 0, height - 1);
            const std::uint8_t* p = &pixels[(static_cast<size_t>(row) * width + px) * 4];
            return Rgb{p[0] / 255.f, p[1] / 255.f, p[2] / 255.f};
        };
        // At the desktop's reference size one canvas unit is one pixel: the dark band lies 2
        // to 4 pixels outside the control, the light one 4 to 8.
        return {at(r.xMin() + 5), at(r.xMin() - 3), at(r.xMin() - 6), at(r.xMin() - 16)};
    }

    // The mark on `path`, selected by the keys, stands out at least 3:1 from the ground around
    // it and from the control it marks, and the control itself is visibly tinted.
    void ExpectMarkSeen(const std::string& path) {
        const EdgeSamples before = Samples(path);
        // A control selected for the mouse's sake carries no mark; the keys must take it there.
        if (KeyboardPlayer::Selected() == path) keys.Key(engine::KeyCode::Tab);
        ASSERT_TRUE(keys.TabTo(path)) << path;
        const EdgeSamples marked = Samples(path);
        // The picture goes next to the test binary, where a person can look at it after a run.
        platform->SavePng("keyboard_mark_" + path.substr(path.rfind('/') + 1) + ".png");
        const float fromGround = std::max(Contrast(marked.darkBand, marked.ground),
                                          Contrast(marked.lightBand, marked.ground));
        const float fromControl = std::max(Contrast(marked.darkBand, before.inside),
                                           Contrast(marked.lightBand, before.inside));
        EXPECT_GE(fromGround, 3.f) << path << ": the mark fades into the ground";
        EXPECT_GE(fromControl, 3.f) << path << ": the mark fades into the control";
        EXPECT_GE(Contrast(marked.inside, before.inside), 1.25f)
            << path << ": the selected control looks like the others";
    }

    std::unique_ptr<engine::sdl::SdlPlatform> platform;
    KeyboardPlayer keys{driver};
};

TEST_F(KeyboardOutlineTest, theMarkShowsOnTheMainMenusDarkGroundAndItsButtons) {
    ExpectMarkSeen(std::string(kMain) + "Buttons/OptionsButton");
    ExpectMarkSeen(std::string(kMain) + "BigButton");
}

TEST_F(KeyboardOutlineTest, theMarkShowsOnThePaperOfTheConfirmCardAndTheOptions) {
    ASSERT_TRUE(Click(std::string(kMain) + "Buttons/QuitButton"));
    ExpectMarkSeen("ConfirmWindowCanvas/ConfirmWindow/ConfirmCard/Card/NoButton");
    ExpectMarkSeen("ConfirmWindowCanvas/ConfirmWindow/ConfirmCard/Card/YesButton");
    ASSERT_TRUE(Click("ConfirmWindowCanvas/ConfirmWindow/ConfirmCard/Card/NoButton"));
    OpenOptions();
    ExpectMarkSeen(std::string(kOptions) + "ShowSubtitles");
    ExpectMarkSeen(std::string(kOptions) + "CloseButton");
}

TEST_F(KeyboardOutlineTest, theMarkShowsOnTheLoadMenusSlots) {
    SaveRun("Weiße Tauben");
    OpenLoadMenu();
    ExpectMarkSeen(std::string(kLoad) + "Slot0/Row/DeleteButton");
    ExpectMarkSeen(std::string(kLoad) + "Slot1/Row/LoadButton");
}

}  // namespace
