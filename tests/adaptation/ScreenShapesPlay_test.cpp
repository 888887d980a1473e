#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "OffscreenScreens.h"
#include "adaptation/CameraRatioAdjust.h"
#include "adaptation/NotchHandler.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "support/ChapterPlayFixture.h"

namespace {

using engine::DeviceOrientation;

struct Shape {
    const char* name;
    int width, height;
    // How deep the phone's notch reaches into the screen; 0 for none.
    float notch = 0;
    DeviceOrientation held = DeviceOrientation::LandscapeLeft;
};

void PrintTo(const Shape& shape, std::ostream* os) { *os << shape.name; }

// The chapter scene on screens of every shape the game meets, drawn offscreen: its cameras
// frame the city and the headquarters for the shape, and its controls stay on the screen, out
// of the notch and clear of each other.
class ScreenShapesPlayTest : public ChapterPlayFixture,
                             public ::testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        ChapterPlayFixture::SetUp();
        CameraRatioAdjust::ForgetComputedSizes();
        NotchHandler::ForgetEntries();
        NotchHandler::instance.Reset();
        platform = OffscreenPlatform(GetParam().width, GetParam().height);
        ASSERT_TRUE(platform);
        engine::Input::ReportOrientation(GetParam().held);
        if (GetParam().notch > 0) ReportNotch();
    }
    void TearDown() override {
        ChapterPlayFixture::TearDown();
        CameraRatioAdjust::ForgetComputedSizes();
        NotchHandler::ForgetEntries();
        NotchHandler::instance.Reset();
    }
    void ReportNotch() {
        const float notch = GetParam().notch;
        engine::Screen::ReportSafeArea({notch, 0, static_cast<float>(GetParam().width) - notch,
                                        static_cast<float>(GetParam().height)});
    }
    float Aspect() const {
        return static_cast<float>(GetParam().width) / static_cast<float>(GetParam().height);
    }
    // The part of the screen's width no notch covers, held as the phone is held now.
    std::pair<float, float> SafeSpan(DeviceOrientation held) const {
        const float width = static_cast<float>(GetParam().width);
        if (held == DeviceOrientation::LandscapeRight) return {0, width - GetParam().notch};
        return {GetParam().notch, width};
    }
    static engine::Rect ScreenRectOf(const engine::GameObject& object) {
        engine::Vector3 corners[4];
        object.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                corners[2].y - corners[0].y};
    }
    // The pointer is moved off the screen first, so no hover card covers the shot.
    void Shoot(const std::string& what, DeviceOrientation held) {
        driver.MoveMouse({-10, -10});
        driver.Step(2);
        platform->DrawFrame();
        EXPECT_EQ(platform->MissingGlyphCount(), 0u) << what;
        if (GetParam().notch > 0) ExpectNotchCovered(what, held);
        EXPECT_TRUE(platform->SavePng("shape_" + what + "_" + GetParam().name + ".png"));
    }
    // Nothing but black is drawn where the notch is.
    void ExpectNotchCovered(const std::string& what, DeviceOrientation held) {
        std::vector<std::uint8_t> rgba;
        int width = 0, height = 0;
        ASSERT_TRUE(platform->ReadPixels(rgba, width, height));
        const int notch = static_cast<int>(GetParam().notch);
        const int from = held == DeviceOrientation::LandscapeRight ? width - notch : 0;
        int lit = 0;
        for (int y = 0; y < height; y += 8)
            for (int x = from; x < from + notch; x += 8) {
                const std::uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
                if (p[0] > 8 || p[1] > 8 || p[2] > 8) ++lit;
            }
        EXPECT_EQ(lit, 0) << what << ": the notch's strip shows the game";
    }
    // Every shown button under the path is on the screen, outside the notch, and its text fits;
    // no two of them overlap.
    void ExpectControlsFit(const std::string& path, DeviceOrientation held) {
        engine::GameObject* root = driver.Find(path);
        ASSERT_NE(root, nullptr) << path;
        const auto [left, right] = SafeSpan(held);
        std::vector<std::pair<std::string, engine::Rect>> seen;
        for (engine::Button* button : root->GetComponentsInChildren<engine::Button>()) {
            const engine::GameObject& object = button->gameObject();
            const engine::Rect rect = ScreenRectOf(object);
            if (rect.width <= 0 || rect.height <= 0) continue;
            EXPECT_GE(rect.xMin(), left - 1) << path << "/" << object.Name();
            EXPECT_LE(rect.xMax(), right + 1) << path << "/" << object.Name();
            EXPECT_GE(rect.yMin(), -1) << path << "/" << object.Name();
            EXPECT_LE(rect.yMax(), GetParam().height + 1) << path << "/" << object.Name();
            for (const auto& [name, other] : seen) {
                const bool apart =
                    rect.xMax() <= other.xMin() + 1 || other.xMax() <= rect.xMin() + 1 ||
                    rect.yMax() <= other.yMin() + 1 || other.yMax() <= rect.yMin() + 1;
                EXPECT_TRUE(apart) << object.Name() << " overlaps " << name << " under " << path;
            }
            seen.emplace_back(object.Name(), rect);
            for (engine::Text* text : object.GetComponentsInChildren<engine::Text>()) {
                const engine::Rect box =
                    text->gameObject().GetComponent<engine::RectTransform>()->GetRect();
                EXPECT_LE(text->PreferredHeight(), box.height + 1)
                    << object.Name() << ": \"" << text->GetText() << "\"";
            }
        }
    }
    engine::Camera& CameraNamed(const std::string& name) {
        return *driver.Find(name)->GetComponent<engine::Camera>();
    }

    std::unique_ptr<engine::sdl::SdlPlatform> platform;
};

TEST_P(ScreenShapesPlayTest, theChapterSceneFitsTheScreensShape) {
    StartRun();
    ASSERT_TRUE(EnterChapter());
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60) << "the chapter scene holds 60 frames";
    Shoot("newspaper", GetParam().held);
    ExpectControlsFit("ChapterCanvas/NewsPaper", GetParam().held);

    ASSERT_TRUE(driver.Click("ChapterCanvas/NewsPaper/Continue"));
    driver.Step(2);
    EXPECT_FLOAT_EQ(CameraNamed("CityMapCamera").OrthographicSize(),
                    CameraRatioAdjust::DialogueSizeFor(Aspect()))
        << "the headquarters are framed as a dialogue scene";
    for (const char* name : {"HeadquarterCamera", "MemberEventCamera"}) {
        auto* adjust = driver.Find(name)->GetComponent<CameraRatioAdjust>();
        ASSERT_NE(adjust, nullptr) << name;
        EXPECT_FALSE(adjust->ForMapView) << name;
    }
    Shoot("headquarter", GetParam().held);
    ExpectControlsFit("ChapterCanvas/Headquarter", GetParam().held);

    ASSERT_TRUE(driver.Click("ChapterCanvas/Headquarter/ToCityMap"));
    driver.Step(2);
    driver.AdvanceSeconds(1.2f);
    EXPECT_FLOAT_EQ(CameraNamed("CityMapCamera").OrthographicSize(),
                    CameraRatioAdjust::MapSizeFor(Aspect()));
    Shoot("map", GetParam().held);
    for (const char* path : {"ChapterCanvas/MapInterface", "IngameSettingsButtonCanvas",
                             "HelpFoldOutCanvas", "ChapterCanvas/MemberBar"})
        ExpectControlsFit(path, GetParam().held);
}

TEST_P(ScreenShapesPlayTest, turningANotchedPhoneMovesTheMapsControlsOutOfTheNotch) {
    if (GetParam().notch == 0) return;
    StartRun();
    ASSERT_TRUE(EnterMap());
    const DeviceOrientation turned = GetParam().held == DeviceOrientation::LandscapeLeft
                                         ? DeviceOrientation::LandscapeRight
                                         : DeviceOrientation::LandscapeLeft;
    engine::Input::ReportOrientation(turned);
    driver.Step(2);
    const auto [left, right] = SafeSpan(turned);
    const engine::Rect panel = ScreenRectOf(*driver.Find("ChapterCanvas/MapInterface"));
    EXPECT_NEAR(panel.xMin(), left, 1);
    EXPECT_NEAR(panel.xMax(), right, 1);
    Shoot("map_turned", turned);
    for (const char* path : {"ChapterCanvas/MapInterface", "IngameSettingsButtonCanvas",
                             "HelpFoldOutCanvas", "ChapterCanvas/MemberBar"})
        ExpectControlsFit(path, turned);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ScreenShapesPlayTest,
    ::testing::Values(Shape{"FourByThree", 1440, 1080}, Shape{"SixteenByNine", 1920, 1080},
                      Shape{"TwentyOneByNine", 2520, 1080}, Shape{"ThirtyTwoByNine", 3840, 1080},
                      Shape{"NotchedPhoneLeft", 2340, 1080, 120, DeviceOrientation::LandscapeLeft},
                      Shape{"NotchedPhoneRight", 2340, 1080, 120,
                            DeviceOrientation::LandscapeRight}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
