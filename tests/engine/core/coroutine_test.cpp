#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/backend/headless/TestDriver.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using engine::GameObject;
using engine::Routine;
using testing::ElementsAre;

namespace {

class Runner : public engine::Behaviour {
public:
    std::vector<std::string> steps;

    Routine Counted(int frames) {
        steps.push_back("begin");
        for (int i = 0; i < frames; ++i) {
            co_await engine::NextFrame();
            steps.push_back("frame " + std::to_string(engine::Time::frameCount()));
        }
        steps.push_back("end");
    }

    Routine Inner() {
        steps.push_back("inner begin");
        co_await engine::WaitForSeconds(1);
        steps.push_back("inner end");
    }

    Routine Outer() {
        steps.push_back("outer begin");
        co_await Inner();
        steps.push_back("outer end");
    }

    Routine Throws() {
        co_await engine::NextFrame();
        throw std::runtime_error("broken routine");
    }

    Routine WaitZero() {
        int start = engine::Time::frameCount();
        co_await engine::WaitForSeconds(0);
        steps.push_back("waited " + std::to_string(engine::Time::frameCount() - start));
    }

    Routine Until(bool* flag) {
        co_await engine::WaitUntil([flag] { return *flag; });
        steps.push_back("until");
    }

    Routine EndOfFrame() {
        co_await engine::WaitForEndOfFrame();
        steps.push_back("eof " + std::to_string(engine::Time::frameCount()));
    }

    Routine AwaitOperation(std::shared_ptr<engine::AsyncOperation> op) {
        co_await op;
        steps.push_back("operation done");
    }
};

class CoroutineTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        runner = GameObject::Create("Runner")->AddComponent<Runner>();
    }
    engine::headless::TestDriver driver;
    Runner* runner = nullptr;
};

TEST_F(CoroutineTest, RunsToFirstSuspensionInsideStartCoroutineThenOncePerFrame) {
    driver.Step();
    runner->StartCoroutine(runner->Counted(2));
    EXPECT_THAT(runner->steps, ElementsAre("begin"));
    driver.Step(3);
    EXPECT_THAT(runner->steps, ElementsAre("begin", "frame 2", "frame 3", "end"));
}

TEST_F(CoroutineTest, WaitForSecondsZeroWaitsExactlyOneFrame) {
    driver.Step();
    runner->StartCoroutine(runner->WaitZero());
    driver.Step(3);
    EXPECT_THAT(runner->steps, ElementsAre("waited 1"));
}

TEST_F(CoroutineTest, NestedRoutineRunsInlineAndOuterResumesWhenItEnds) {
    driver.Step();
    runner->StartCoroutine(runner->Outer());
    EXPECT_THAT(runner->steps, ElementsAre("outer begin", "inner begin"));
    driver.AdvanceSeconds(0.9);
    EXPECT_EQ(runner->steps.size(), 2u);
    driver.AdvanceSeconds(0.2);
    EXPECT_THAT(runner->steps, ElementsAre("outer begin", "inner begin", "inner end", "outer end"));
}

TEST_F(CoroutineTest, FastForwardJumpsToTheNextTimedWait) {
    driver.Step();
    runner->StartCoroutine(runner->Outer());
    int frames = engine::Time::frameCount();
    EXPECT_TRUE(driver.FastForward());
    EXPECT_EQ(engine::Time::frameCount(), frames + 1);
    EXPECT_EQ(runner->steps.back(), "outer end");
    EXPECT_FALSE(driver.FastForward());
}

TEST_F(CoroutineTest, StoppedByDeactivationAndDestroyButNotByDisabling) {
    driver.Step();
    runner->StartCoroutine(runner->Counted(10));
    runner->SetEnabled(false);
    driver.Step();
    EXPECT_EQ(runner->steps.size(), 2u);  // disabled: still running
    runner->gameObject().SetActive(false);
    driver.Step(3);
    EXPECT_EQ(runner->steps.size(), 2u);
    runner->gameObject().SetActive(true);
    driver.Step(3);
    EXPECT_EQ(runner->steps.size(), 2u);  // a stopped routine does not come back

    auto* other = GameObject::Create("Other")->AddComponent<Runner>();
    auto handle = other->StartCoroutine(other->Counted(10));
    engine::Destroy(&other->gameObject());
    driver.Step(3);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(CoroutineTest, StopCoroutineAndStopAllEndOnlyTheirRoutines) {
    driver.Step();
    auto a = runner->StartCoroutine(runner->Counted(5));
    auto b = runner->StartCoroutine(runner->Counted(5));
    runner->StopCoroutine(a);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
    runner->StopAllCoroutines();
    EXPECT_FALSE(b.IsRunning());
}

TEST_F(CoroutineTest, ThrowingRoutineIsLoggedAndStops) {
    engine::LogCapture log;
    driver.Step();
    auto c = runner->StartCoroutine(runner->Throws());
    driver.Step(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "broken routine"));
    EXPECT_FALSE(c.IsRunning());
}

TEST_F(CoroutineTest, WaitUntilGoesOnAtOnceWhenAlreadyTrueElseChecksEachFrame) {
    driver.Step();
    bool flag = true;
    runner->StartCoroutine(runner->Until(&flag));
    EXPECT_THAT(runner->steps, ElementsAre("until"));
    flag = false;
    runner->StartCoroutine(runner->Until(&flag));
    driver.Step(2);
    EXPECT_EQ(runner->steps.size(), 1u);
    flag = true;
    driver.Step();
    EXPECT_EQ(runner->steps.size(), 2u);
}

TEST_F(CoroutineTest, EndOfFrameResumesInTheSameFrame) {
    driver.Step();
    runner->StartCoroutine(runner->EndOfFrame());
    int frame = engine::Time::frameCount() + 1;
    driver.Step();
    EXPECT_THAT(runner->steps, ElementsAre("eof " + std::to_string(frame)));
}

TEST_F(CoroutineTest, AwaitedOperationResumesOnceCompleted) {
    driver.Step();
    auto op = std::make_shared<engine::AsyncOperation>();
    runner->StartCoroutine(runner->AwaitOperation(op));
    driver.Step(2);
    EXPECT_TRUE(runner->steps.empty());
    op->Complete();
    driver.Step();
    EXPECT_THAT(runner->steps, ElementsAre("operation done"));
}

TEST_F(CoroutineTest, StartingOnInactiveObjectIsLoggedAndDoesNothing) {
    engine::LogCapture log;
    runner->gameObject().SetActive(false);
    auto c = runner->StartCoroutine(runner->Counted(1));
    EXPECT_FALSE(c.IsRunning());
    EXPECT_TRUE(runner->steps.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "inactive"));
}

}  // namespace
