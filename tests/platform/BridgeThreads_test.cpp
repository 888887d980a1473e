// The bridge between the platform library's threads and the main thread. These cases also run
// under ThreadSanitizer (the "tsan" preset builds them alone).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "BridgeFixture.h"

namespace {

using Vexa::NativeLibrary;
using Vexa::NativeMessageHandler;

TEST_F(NativeBridgeTest, concurrentSendersLoseNothingAndKeepEachSendersOrder) {
    constexpr int kThreads = 4;
    constexpr int kEach = 2000;
    std::atomic<int> finished = 0;
    std::vector<std::thread> senders;
    for (int t = 0; t < kThreads; ++t) {
        senders.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                // Every hundredth message is larger than the buffer, so the buffer grows while
                // the others decode from it.
                std::string block = std::to_string(t) + '\0' + std::to_string(i) + '\0';
                if (i % 100 == 99) block += std::string(40000 + t * 30000, 'x') + '\0';
                SendBlock(id, t, block, i % 100 == 99 ? 3 : 2);
            }
            ++finished;
        });
    }
    // The main thread dispatches while they send, as the frame loop would.
    while (finished < kThreads) NativeMessageHandler::ProcessMessages();
    for (std::thread& sender : senders) sender.join();
    NativeMessageHandler::ProcessMessages();
    ASSERT_EQ(receiver.messages.size(), std::size_t{kThreads * kEach});
    std::vector<int> next(kThreads, 0);
    for (const ReceivedMessage& m : receiver.messages) {
        const int sender = std::stoi(*m.arguments->at(0));
        ASSERT_EQ(m.method, sender);
        ASSERT_EQ(std::stoi(*m.arguments->at(1)), next[sender]);
        ++next[sender];
    }
    EXPECT_EQ(NativeMessageHandler::MessageBufferSize(), 131072);
}

// The desktop library answers from its own thread while the game asks and dispatches; once it
// has been shut down its thread never calls again, even with answers still due.
std::atomic<bool> gShutDown = false;
std::atomic<int> gAnswers = 0;
std::atomic<int> gLateAnswers = 0;

void CountingCallback(std::int32_t, std::int32_t, const void*, std::int32_t, const void*,
                      std::int32_t, std::int32_t, const void*, std::int32_t) {
    ++gAnswers;
    if (gShutDown) ++gLateAnswers;
}

TEST(DesktopLibraryThreadsTest, noAnswerArrivesAfterShutdownThoughMoreWereDue) {
    engine::Log::SetEcho(false);
    NativeLibrary::Reset();
    using Callback = decltype(&CountingCallback);
    auto* start = NativeLibrary::Entry<void()>("Platform_initFramework");
    auto* stop = NativeLibrary::Entry<void()>("Platform_shutdownFramework");
    auto* listen = NativeLibrary::Entry<void(Callback, std::int32_t, std::int32_t)>(
        "NativeMessageHandler_RegisterCallbackObject");
    auto* show = NativeLibrary::Entry<void(const char*)>("UserManager_showAchievements");
    ASSERT_TRUE(start && stop && listen && show);
    for (int round = 0; round < 20; ++round) {
        gShutDown = false;
        start();
        listen(&CountingCallback, NativeMessageHandler::kInitialBufferSize, 1);
        const int before = gAnswers;
        for (int i = 0; i < 200; ++i) show("me");
        // Stopped while answering: the first answers are out, others may still be due.
        for (int wait = 0; gAnswers == before && wait < 5000; ++wait)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        stop();
        gShutDown = true;
        // Whatever the worker had in hand has finished by now; nothing may follow.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(gLateAnswers, 0);
    EXPECT_GE(gAnswers, 20);
    NativeLibrary::Reset();
}

}  // namespace
