#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/backend/headless/TestDriver.h"

using namespace engine;

TEST(InputTest, KeyDownAndUpLastOneFrameWhileHeldLasts) {
    headless::TestDriver driver;
    driver.HoldKey(KeyCode::Escape, true);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::AnyKeyDown());
    driver.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    driver.HoldKey(KeyCode::Escape, false);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::AnyKey());
    EXPECT_EQ(Enum<KeyCode>::Parse("I"), KeyCode::I);
}

TEST(InputTest, MouseButtonsPositionAxesAndScroll) {
    headless::TestDriver driver;
    driver.MoveMouse({100, 100});
    driver.MoveMouse({130, 90});
    EXPECT_EQ(Input::GetAxis("Mouse X"), 30);
    EXPECT_EQ(Input::GetAxis("Mouse Y"), -10);
    driver.MouseButton(1, true);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetKey(KeyCode::Mouse1));
    driver.Scroll({0, -2});
    EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{0, -2}));
    EXPECT_TRUE(Input::GetMouseButton(1));
    driver.Step();
    EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{}));
}

TEST(InputTest, TouchesMoveThroughTheirPhasesAndCountTaps) {
    headless::TestDriver driver;
    driver.Platform().InjectInput([] { Input::ReportTouch(7, TouchPhase::Began, {10, 10}); });
    driver.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    driver.Platform().InjectInput([] { Input::ReportTouch(7, TouchPhase::Moved, {15, 12}); });
    driver.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{5, 2}));
    driver.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    driver.Platform().InjectInput([] { Input::ReportTouch(7, TouchPhase::Ended, {15, 12}); });
    driver.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    driver.Step();
    EXPECT_EQ(Input::TouchCount(), 0);

    driver.AdvanceSeconds(1);
    driver.TapAt({15, 12});
    driver.Platform().InjectInput([] { Input::ReportTouch(0, TouchPhase::Began, {16, 12}); });
    driver.Step();
    EXPECT_EQ(Input::GetTouch(0).tapCount, 2) << "a quick second tap near the first";
}

TEST(InputTest, PinchReportsTwoFingersUnlessMultiTouchIsOff) {
    headless::TestDriver driver;
    int most = 0;
    float firstDistance = -1, lastDistance = -1;
    for (bool multi : {true, false}) {
        Input::SetMultiTouchEnabled(multi);
        most = 0;
        // Sample the fingers each frame through the render hook (after input).
        driver.Platform().SetRenderHook([&] {
            most = std::max(most, Input::TouchCount());
            if (Input::TouchCount() == 2) {
                float d =
                    Vector2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
                if (firstDistance < 0) firstDistance = d;
                lastDistance = d;
            }
        });
        driver.Pinch({500, 500}, 100, 300);
        EXPECT_EQ(most, multi ? 2 : 1);
    }
    EXPECT_EQ(firstDistance, 100);
    EXPECT_EQ(lastDistance, 300);
}
