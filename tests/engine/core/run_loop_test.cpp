#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/headless/TestDriver.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"

using namespace engine;

namespace {

// A window stand-in on a clock of its own: it says when its frames change and records how
// long the loop sleeps on it instead of drawing.
class StillWindow : public Platform {
public:
    int changingFrames = 3;
    int quitAfter = 12;
    int renders = 0;
    double now = 0;
    std::vector<double> waits;

    void Render() override {
        if (++renders >= quitAfter) Application::Quit();
    }
    bool LastFrameUnchanged() const override { return renders > changingFrames; }
    void WaitForInput(double seconds) override {
        waits.push_back(seconds);
        now += seconds;
    }
    double Now() override { return now += 0.001; }
};

class Waiter : public Behaviour {
public:
    Routine Seconds(float s) { co_await WaitForSeconds(s); }
    Routine Until(const bool* flag) {
        co_await WaitUntil([flag] { return *flag; });
    }
};

}  // namespace

class RunLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Platform::Install(&window);
    }
    void TearDown() override {
        Platform::Install(&driver.Platform());
        Application::ResetForTests();
    }
    headless::TestDriver driver;
    StillWindow window;
};

TEST_F(RunLoopTest, aStillScreenSleepsUntilInputInsteadOfDrawingAgain) {
    Application::RunLoop();
    EXPECT_EQ(window.renders, window.quitAfter);
    // Two unchanged frames in a row, then every frame after them is followed by a sleep.
    ASSERT_EQ(window.waits.size(),
              static_cast<std::size_t>(window.quitAfter - window.changingFrames - 2));
    for (double wait : window.waits) EXPECT_GT(wait, 0.05);
}

TEST_F(RunLoopTest, aChangingScreenIsDrawnFrameAfterFrame) {
    window.changingFrames = window.quitAfter;
    Application::RunLoop();
    EXPECT_TRUE(window.waits.empty());
}

TEST_F(RunLoopTest, aSleepEndsWhenATimedWaitFallsDue) {
    auto* waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->Seconds(0.02f));
    Application::RunLoop();
    ASSERT_FALSE(window.waits.empty());
    EXPECT_LE(window.waits.front(), 0.02);
}

TEST_F(RunLoopTest, aRoutineThatChecksEveryFrameKeepsTheLoopAwake) {
    const bool never = false;
    auto* waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->Until(&never));
    Application::RunLoop();
    EXPECT_TRUE(window.waits.empty());
}
