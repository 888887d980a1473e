// The writer thread under saves. These cases also run under ThreadSanitizer (the "tsan"
// preset builds them with the bridge's thread tests).
#include "platform/BackgroundWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace {

using Vexa::BackgroundWorker;

TEST(BackgroundWorker, runsJobsInOrderOffTheCallerAndTheirMainPartsOnlyWhenAsked) {
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<int> worked;
    std::vector<int> handedBack;
    std::atomic<bool> offCaller = true;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    BackgroundWorker worker;
    for (int i = 0; i < 50; ++i) {
        worker.Post([&, i] {
            if (i == 0) released.wait();
            if (std::this_thread::get_id() == caller) offCaller = false;
            worked.push_back(i);
            return [&, i] {
                EXPECT_EQ(std::this_thread::get_id(), caller);
                handedBack.push_back(i);
            };
        });
    }
    // The first job is held, so nothing can have come back yet.
    EXPECT_FALSE(worker.RunFinished());
    EXPECT_EQ(worker.Pending(), 50);
    release.set_value();
    worker.Wait();
    EXPECT_TRUE(offCaller);
    EXPECT_EQ(worker.Pending(), 0);
    std::vector<int> inOrder;
    for (int i = 0; i < 50; ++i) inOrder.push_back(i);
    EXPECT_EQ(worked, inOrder);
    EXPECT_EQ(handedBack, inOrder);
}

TEST(BackgroundWorker, waitAlsoFinishesWhatTheMainPartsPostAndAMainPartMayWaitItself) {
    BackgroundWorker worker;
    std::vector<int> order;
    worker.Post([&] {
        return [&] {
            order.push_back(1);
            worker.Post([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return [&] { order.push_back(3); };
            });
            // A load right after a save waits from inside what follows the save.
            worker.Wait();
            order.push_back(2);
        };
    });
    worker.Wait();
    EXPECT_EQ(order, (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(worker.Pending(), 0);
}

TEST(BackgroundWorker, aJobPostedBeforeTheWorkerGoesIsStillRun) {
    std::atomic<int> ran = 0;
    {
        BackgroundWorker worker;
        for (int i = 0; i < 20; ++i) {
            worker.Post([&] {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                ++ran;
                return BackgroundWorker::MainThreadPart();
            });
        }
    }
    EXPECT_EQ(ran, 20);
}

TEST(BackgroundWorker, aJobWithNothingToHandBackIsCountedOffWithoutRunningAnything) {
    BackgroundWorker worker;
    worker.Post([] { return BackgroundWorker::MainThreadPart(); });
    for (int wait = 0; wait < 2000 && !worker.RunFinished(); ++wait)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    EXPECT_EQ(worker.Pending(), 0);
}

}  // namespace
