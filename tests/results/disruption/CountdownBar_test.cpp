/*
 * Runs a countdown bar on a fixed clock and compares its fill, tint and hand rotation with values
 * worked out by hand. The fixture wires the component to a bar image and a clock hand; each test
 * then raises the static countdown event, steps whole frames and reads the two objects back.
 * Static events outlive a single test, so they are cleared before the wiring and again at
 * teardown.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/backend/headless/TestDriver.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "resolution/MissionDisruption.h"
#include "results/MissionDisruptionBar.h"

namespace {

// Here fill is the expected fill amount and blend the expected share of the end colour, which is
// the square of the elapsed share. Three frames make 0.75 of the count, so blend is 0.5625 and
// green and blue stand at 0.4375.
struct BarCase {
    const char* name;
    bool fillToOne;
    int frames;
    float fill;
    float blend;
};

// GoogleTest finds this by argument-dependent lookup, so a failure prints the case's name instead
// of the bytes of the struct.
void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }

// A bar of its own over a clock hand, run on quarter-second frames against a one-second count.
class CountdownBarTest : public ::testing::TestWithParam<BarCase> {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::StaticEvents::ClearAll();
        driver.SetFrameStep(0.25);
        engine::GameObject* holder = engine::GameObject::Create("Countdown");
        // The holder stays inactive until the fields below are set, so the component becomes
        // active with its bar, hand and colours in place.
        holder->SetActive(false);
        bar = engine::RectTransform::CreateObject("Bar", holder)
                  ->gameObject()
                  .AddComponent<engine::Image>();
        hand = &engine::RectTransform::CreateObject("Hand", holder)->gameObject();
        countdown = holder->AddComponent<MissionDisruptionBar>();
        countdown->disruptionBar = engine::Ref<engine::Image>(bar);
        countdown->clockHand = engine::Ref<engine::GameObject>(hand);
        countdown->startColor = {1, 1, 1, 1};
        countdown->endColor = {1, 0, 0, 1};
        countdown->fillToOne = GetParam().fillToOne;
        holder->SetActive(true);
        // The first frame lasts no time; the second gives the quarter second the count reads.
        driver.Step(2);
    }
    void TearDown() override { engine::StaticEvents::ClearAll(); }

    engine::headless::TestDriver driver;
    engine::Image* bar = nullptr;
    engine::GameObject* hand = nullptr;
    MissionDisruptionBar* countdown = nullptr;
};

TEST_P(CountdownBarTest, TheBarFillsReddensAtTheSquareOfTimeAndTurnsTheHand) {
    EXPECT_FALSE(bar->Enabled()) << "hidden until a countdown starts";
    MissionDisruption::DecisionCountDown.Raise(1);
    // A case with zero frames reads the values straight after the announcement, with no frame in
    // between.
    driver.Step(GetParam().frames);
    const BarCase& c = GetParam();
    ASSERT_TRUE(bar->Enabled());
    EXPECT_FLOAT_EQ(bar->FillAmount(), c.fill);
    EXPECT_FLOAT_EQ(bar->GetColor().r, 1);
    EXPECT_FLOAT_EQ(bar->GetColor().g, 1 - c.blend);
    EXPECT_FLOAT_EQ(bar->GetColor().b, 1 - c.blend);
    // The hand turns with the fill, not with the time: a fill of 0.75 stands at -270 degrees
    // whichever way the bar runs.
    EXPECT_FLOAT_EQ(hand->transform().LocalRotation(), c.fill * -360.f);
    // Makes up the four frames of the one-second count, so a case read after one frame steps three
    // more.
    driver.Step(4 - c.frames);
    EXPECT_FALSE(bar->Enabled()) << "hidden on the first frame at the end";
    EXPECT_FALSE(countdown->Visualising());
}

INSTANTIATE_TEST_SUITE_P(
    QuarterSeconds, CountdownBarTest,
    ::testing::Values(BarCase{"EmptyingAtStart", false, 0, 1, 0},
                      BarCase{"EmptyingAQuarterIn", false, 1, 0.75f, 0.0625f},
                      BarCase{"EmptyingHalfway", false, 2, 0.5f, 0.25f},
                      BarCase{"EmptyingThreeQuartersIn", false, 3, 0.25f, 0.5625f},
                      BarCase{"FillingAtStart", true, 0, 0, 0},
                      BarCase{"FillingHalfway", true, 2, 0.5f, 0.25f},
                      BarCase{"FillingThreeQuartersIn", true, 3, 0.75f, 0.5625f}),
    [](const auto& info) { return std::string(info.param.name); });

class CountdownBarStopTest : public CountdownBarTest {};

TEST_P(CountdownBarStopTest, AnEarlyStopHidesTheBarAndANewCountStartsAfresh) {
    MissionDisruption::DecisionCountDown.Raise(1);
    driver.Step(2);
    MissionDisruption::DecisionCountDown.Raise(-1);
    EXPECT_FALSE(bar->Enabled());
    EXPECT_FALSE(countdown->Visualising());
    driver.Step(2);
    EXPECT_FALSE(bar->Enabled()) << "a stopped count stays stopped";
    // The stopped count had reached its half, so a fill back at its starting value shows that no
    // progress is carried over.
    MissionDisruption::DecisionCountDown.Raise(2);
    EXPECT_TRUE(bar->Enabled());
    EXPECT_FLOAT_EQ(bar->FillAmount(), GetParam().fillToOne ? 0.f : 1.f);
    countdown->SetEnabled(false);
    // A bar that still listened would hide on this stop, as it did above.
    MissionDisruption::DecisionCountDown.Raise(-1);
    EXPECT_TRUE(bar->Enabled()) << "a disabled bar follows no announcement";
}

INSTANTIATE_TEST_SUITE_P(BothDirections, CountdownBarStopTest,
                         ::testing::Values(BarCase{"Emptying", false, 0, 0, 0},
                                           BarCase{"Filling", true, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
