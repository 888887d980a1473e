#include <gtest/gtest.h>

#include <ostream>

#include "engine/video/VideoPlayer.h"

using engine::VideoAspectRatio;

namespace {

struct FitCase {
    VideoAspectRatio mode;
    engine::Vector2 target;
    engine::Rect expected;
};

// Test names carry the case, not its bytes.
void PrintTo(const FitCase& c, std::ostream* os) {
    *os << "mode " << static_cast<int>(c.mode) << " in " << c.target.x << "x" << c.target.y;
}

class FitRectTest : public testing::TestWithParam<FitCase> {};

TEST_P(FitRectTest, PlacesThePictureCentred) {
    const FitCase& c = GetParam();
    engine::Rect r = engine::VideoPlayer::FitRect(c.mode, {160, 90}, c.target);
    EXPECT_FLOAT_EQ(r.x, c.expected.x);
    EXPECT_FLOAT_EQ(r.y, c.expected.y);
    EXPECT_FLOAT_EQ(r.width, c.expected.width);
    EXPECT_FLOAT_EQ(r.height, c.expected.height);
}

// A 16:9 picture on a 4:3 screen (640 x 480) and on a 21:9-ish one (2400 x 1080).
INSTANTIATE_TEST_SUITE_P(
    Modes, FitRectTest,
    testing::Values(
        FitCase{VideoAspectRatio::FitInside, {640, 480}, {0, 60, 640, 360}},
        FitCase{VideoAspectRatio::FitOutside, {640, 480}, {-106.666664f, 0, 853.33333f, 480}},
        FitCase{VideoAspectRatio::FitHorizontally, {640, 480}, {0, 60, 640, 360}},
        FitCase{VideoAspectRatio::FitVertically, {640, 480}, {-106.666664f, 0, 853.33333f, 480}},
        FitCase{VideoAspectRatio::FitInside, {2400, 1080}, {240, 0, 1920, 1080}},
        FitCase{VideoAspectRatio::Stretch, {2400, 1080}, {0, 0, 2400, 1080}},
        FitCase{VideoAspectRatio::NoScaling, {640, 480}, {240, 195, 160, 90}}));

}  // namespace
