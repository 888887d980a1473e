#include <gtest/gtest.h>

#include <vector>

#include "adaptation/CameraRatioAdjust.h"
#include "adaptation/DeviceOrientationManager.h"
#include "adaptation/FrameLimitator.h"
#include "adaptation/NotchHandler.h"
#include "adaptation/ScreenSizeAdjuster.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace {

using engine::DeviceOrientation;

class ScreenAdaptationTest : public ::testing::Test {
protected:
    TestWorld world;

    void SetUp() override {
        CameraRatioAdjust::ForgetComputedSizes();
        NotchHandler::ForgetEntries();
        NotchHandler::instance.Reset();
    }
    void TearDown() override {
        CameraRatioAdjust::ForgetComputedSizes();
        NotchHandler::ForgetEntries();
        NotchHandler::instance.Reset();
    }

    static engine::RectTransform* Panel(engine::Vector2 min, engine::Vector2 max) {
        engine::RectTransform* rect = engine::RectTransform::CreateObject("Panel", nullptr);
        rect->SetAnchors(min, max);
        rect->SetSizeDelta({0, 0});
        return rect;
    }
    static NotchHandler* Handler() {
        return engine::GameObject::Create("NotchHandler")->AddComponent<NotchHandler>();
    }
    static engine::Camera* AdjustedCamera(bool forMap, float summand) {
        engine::GameObject* object = engine::GameObject::Create("Camera");
        object->SetActive(false);
        auto* camera = object->AddComponent<engine::Camera>();
        auto* adjust = object->AddComponent<CameraRatioAdjust>();
        adjust->ForMapView = forMap;
        adjust->OrthographicSizeSummand = summand;
        object->SetActive(true);
        return camera;
    }
};

// What one screen shape makes of the scenes: the two camera sizes, how far a panel with a
// growth of 100 grows, and where a full-width panel's edges go.
struct Shape {
    const char* name;
    int width, height;
    float mapSize, dialogueSize, growth;
    // A notch's safe area starts this far in; 0 for none.
    float notch;
    DeviceOrientation orientation;
    float panelLeft, panelRight;
};

void PrintTo(const Shape& shape, std::ostream* os) { *os << shape.name; }

class ScreenShapeTest : public ScreenAdaptationTest, public ::testing::WithParamInterface<Shape> {};

TEST_P(ScreenShapeTest, theCamerasThePanelsAndTheNotchFitTheScreen) {
    const Shape& shape = GetParam();
    engine::Screen::SetResolution(shape.width, shape.height, false);
    engine::Input::ReportOrientation(shape.orientation);
    if (shape.notch > 0)
        engine::Screen::ReportSafeArea({shape.notch, 0,
                                        static_cast<float>(shape.width) - shape.notch,
                                        static_cast<float>(shape.height)});

    EXPECT_NEAR(CameraRatioAdjust::OrthographicSizeMap(), shape.mapSize, 1e-4);
    EXPECT_NEAR(CameraRatioAdjust::OrthographicSizeDialogue(), shape.dialogueSize, 1e-4);
    EXPECT_FLOAT_EQ(AdjustedCamera(true, 1.5f)->OrthographicSize(), shape.mapSize + 1.5f);
    EXPECT_FLOAT_EQ(AdjustedCamera(false, -0.5f)->OrthographicSize(), shape.dialogueSize - 0.5f);

    engine::RectTransform* grows = Panel({0.2f, 0.2f}, {0.4f, 0.4f});
    grows->SetSizeDelta({50, 50});
    auto* adjuster = engine::GameObject::Create("Adjuster")->AddComponent<ScreenSizeAdjuster>();
    adjuster->DeltaSize = 100;
    adjuster->ToMainpulate = {engine::Ref<engine::RectTransform>(grows)};
    world.driver.Step(2);
    EXPECT_NEAR(grows->SizeDelta().y, 50 + shape.growth, 1e-3);
    EXPECT_FLOAT_EQ(grows->SizeDelta().x, 50) << "only the height changes";
    EXPECT_NEAR(grows->AnchoredPosition().y, -shape.growth / 2, 1e-3);

    Handler();
    engine::RectTransform* wide = Panel({0, 0}, {1, 1});
    ASSERT_TRUE(NotchHandler::RegisterForNotchAdjustment(wide));
    EXPECT_NEAR(wide->AnchorMin().x, shape.panelLeft, 1e-5);
    EXPECT_NEAR(wide->AnchorMax().x, shape.panelRight, 1e-5);
    EXPECT_FLOAT_EQ(wide->AnchorMax().y, 1) << "the notch only moves panels sideways";
}

// The phone is 2340 x 1080 with a notch 120 pixels deep, held either way round.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ScreenShapeTest,
    ::testing::Values(
        Shape{"FourByThree", 2048, 1536, 22.666666f, 8.6f, 100, 0, DeviceOrientation::LandscapeLeft,
              0, 1},
        Shape{"SixteenByNine", 1920, 1080, 17, 6.66f, 55.555546f, 0,
              DeviceOrientation::LandscapeLeft, 0, 1},
        Shape{"TwentyOneByNine", 2520, 1080, 17, 5, 0, 0, DeviceOrientation::LandscapeLeft, 0, 1},
        Shape{"ThirtyTwoByNine", 3840, 1080, 17, 5, 0, 0, DeviceOrientation::LandscapeLeft, 0, 1},
        Shape{"NotchedPhoneLeft", 2340, 1080, 17, 5.498f, 16.666665f, 120,
              DeviceOrientation::LandscapeLeft, 120.0f / 2340, 1},
        Shape{"NotchedPhoneRight", 2340, 1080, 17, 5.498f, 16.666665f, 120,
              DeviceOrientation::LandscapeRight, 0, 2220.0f / 2340}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenAdaptationTest, theDialogueSizeRunsBetweenItsEndsInProportion) {
    struct Case {
        float aspect, size;
    };
    for (const Case& c : std::vector<Case>{{2400.0f / 1080, 5.332f},
                                           {2560.0f / 1080, 5},
                                           {1, 8.6f},
                                           {CameraRatioAdjust::RATIO_16_9, 6.66f}})
        EXPECT_NEAR(CameraRatioAdjust::DialogueSizeFor(c.aspect), c.size, 1e-3) << c.aspect;
    EXPECT_FLOAT_EQ(CameraRatioAdjust::MapSizeFor(1), 17 * CameraRatioAdjust::RATIO_16_9);
    EXPECT_FLOAT_EQ(CameraRatioAdjust::MapSizeFor(0), 17) << "a screen of no size counts as 16:9";
}

TEST_F(ScreenAdaptationTest, theSizesAreTakenOnceForTheRun) {
    engine::Screen::SetResolution(1920, 1080, false);
    EXPECT_FLOAT_EQ(CameraRatioAdjust::OrthographicSizeMap(), 17);
    EXPECT_FLOAT_EQ(CameraRatioAdjust::OrthographicSizeDialogue(), 6.66f);
    engine::Screen::SetResolution(1080, 1920, false);
    EXPECT_FLOAT_EQ(CameraRatioAdjust::OrthographicSizeMap(), 17);
    EXPECT_FLOAT_EQ(CameraRatioAdjust::OrthographicSizeDialogue(), 6.66f);
    EXPECT_FLOAT_EQ(AdjustedCamera(false, 0)->OrthographicSize(), 6.66f);
}

TEST_F(ScreenAdaptationTest, aPanelGrowsOnlyOnItsFirstFrame) {
    engine::Screen::SetResolution(1920, 1080, false);
    engine::RectTransform* panel = Panel({0, 0}, {1, 1});
    auto* adjuster = engine::GameObject::Create("Adjuster")->AddComponent<ScreenSizeAdjuster>();
    adjuster->DeltaSize = 100;
    adjuster->ToMainpulate = {engine::Ref<engine::RectTransform>(panel), {}};
    world.driver.Step(5);
    EXPECT_NEAR(panel->SizeDelta().y, 55.555546f, 1e-3)
        << "a destroyed panel in the list is passed";
}

TEST_F(ScreenAdaptationTest, aNotchOnTheLeftMovesEdgesAndPointAnchorsIntoTheSafeSpan) {
    engine::Screen::SetResolution(2000, 1000, false);
    engine::Screen::ReportSafeArea({100, 0, 1900, 1000});
    engine::Input::ReportOrientation(DeviceOrientation::LandscapeLeft);
    NotchHandler* handler = Handler();
    EXPECT_FLOAT_EQ(NotchHandler::SafeAreaLeft(), 100);
    EXPECT_FLOAT_EQ(NotchHandler::SafeAreaRight(), 2000);
    engine::RectTransform* point = Panel({0.5f, 0.5f}, {0.5f, 0.5f});
    engine::RectTransform* edge = Panel({0, 0.8f}, {0, 1});
    ASSERT_TRUE(NotchHandler::RegisterForNotchAdjustment(point));
    ASSERT_TRUE(NotchHandler::RegisterForNotchAdjustment(edge));
    EXPECT_FLOAT_EQ(point->AnchorMin().x, 0.525f);
    EXPECT_FLOAT_EQ(point->AnchorMax().x, 0.525f);
    EXPECT_FLOAT_EQ(edge->AnchorMin().x, 0.05f);
    EXPECT_FLOAT_EQ(edge->AnchorMin().y, 0.8f);

    // Turned round, the notch is on the right; fitting starts again from the scene's anchors.
    engine::Input::ReportOrientation(DeviceOrientation::LandscapeRight);
    handler->UpdateSafeArea();
    EXPECT_FLOAT_EQ(point->AnchorMin().x, 0.475f);
    EXPECT_FLOAT_EQ(edge->AnchorMin().x, 0);
    // Laid flat, the phone keeps the last way it was held.
    engine::Input::ReportOrientation(DeviceOrientation::FaceUp);
    handler->UpdateSafeArea();
    EXPECT_FLOAT_EQ(point->AnchorMin().x, 0.475f);
    EXPECT_EQ(handler->deviceOrientation, DeviceOrientation::LandscapeRight);
}

TEST_F(ScreenAdaptationTest, aPanelIsRegisteredOnceAndCanLeave) {
    engine::RectTransform* panel = Panel({0, 0}, {1, 1});
    EXPECT_FALSE(NotchHandler::RegisterForNotchAdjustment(nullptr));
    EXPECT_TRUE(NotchHandler::RegisterForNotchAdjustment(panel));
    EXPECT_FALSE(NotchHandler::RegisterForNotchAdjustment(panel));
    EXPECT_EQ(NotchHandler::Entries().size(), 1u);
    ASSERT_NE(NotchHandler::GetCorrespondingData(panel), nullptr);
    EXPECT_EQ(NotchHandler::GetCorrespondingData(panel)->anchorMaxBase, (engine::Vector2{1, 1}));
    EXPECT_TRUE(NotchHandler::DeRegisterForNotchAdjustment(panel));
    EXPECT_FALSE(NotchHandler::DeRegisterForNotchAdjustment(panel));
    EXPECT_EQ(NotchHandler::GetCorrespondingData(panel), nullptr);
}

TEST_F(ScreenAdaptationTest, panelsOfAnUnloadedSceneLeaveTheList) {
    engine::RectTransform* gone = Panel({0, 0}, {1, 1});
    ASSERT_TRUE(NotchHandler::RegisterForNotchAdjustment(gone));
    engine::DestroyImmediate(&gone->gameObject());
    ASSERT_TRUE(NotchHandler::RegisterForNotchAdjustment(Panel({0, 0}, {1, 1})));
    EXPECT_EQ(NotchHandler::Entries().size(), 1u) << "a week of chapter scenes would pile up";
}

TEST_F(ScreenAdaptationTest, aSecondHandlerRemovesItselfAndLeavesTheFirstInCharge) {
    NotchHandler* first = Handler();
    const engine::Ref<NotchHandler> second(Handler());
    world.driver.Step();
    EXPECT_EQ(NotchHandler::instance.Get(), first);
    EXPECT_FALSE(second);
}

TEST_F(ScreenAdaptationTest, everyTurnOfTheDeviceIsToldOnce) {
    engine::Input::ReportOrientation(DeviceOrientation::LandscapeLeft);
    engine::GameObject::Create("Orientation")->AddComponent<DeviceOrientationManager>();
    std::vector<DeviceOrientation> told;
    DeviceOrientationManager::OnDeviceOrientationChanged.Subscribe(
        [&told](DeviceOrientation o) { told.push_back(o); });
    world.driver.Step(2);
    engine::Input::ReportOrientation(DeviceOrientation::LandscapeRight);
    world.driver.Step(3);
    engine::Input::ReportOrientation(DeviceOrientation::FaceDown);
    world.driver.Step();
    EXPECT_EQ(told, (std::vector{DeviceOrientation::LandscapeRight, DeviceOrientation::FaceDown}));
    EXPECT_EQ(DeviceOrientationManager::CurrentOrientation(), DeviceOrientation::FaceDown);
}

TEST_F(ScreenAdaptationTest, theFrameLimitatorAsksForSixtyFrames) {
    engine::Application::SetTargetFrameRate(30);
    engine::GameObject::Create("Limit")->AddComponent<FrameLimitator>();
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
}

}  // namespace
