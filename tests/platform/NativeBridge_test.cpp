/*
 * Feeds raw callback data into the native message bridge and checks what a receiver hears, what is
 * logged and how far the buffer grows. Sending only queues a message; ProcessMessages later hands
 * the queue to the receivers by their ids, so the bridge cases send, process and then look.
 * Arguments travel as one block of NUL-ended texts with a count beside it. The last case leaves
 * the queue out and checks who frees the memory of a marshalled text array.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "BridgeFixture.h"

namespace {

using Vexa::MessageOutcome;
using Vexa::NativeArguments;
using Vexa::NativeData;
using Vexa::NativeMessageHandler;

TEST_F(NativeBridgeTest, argumentBlocksAreSplitAtTheirNulsAndUnendedEntriesStayAbsent) {
    using Args = std::vector<std::optional<std::string>>;
    struct Case {
        std::string block;
        int count;
        Args expected;
    };
    // Lengths are spelled out because a string made from a literal alone stops at its first NUL.
    // In the second case the 3 bytes hold "a" with its NUL and "b" without one, so of the 2
    // entries the second has no value. A lone NUL is one empty text, and a text beyond the count
    // is ignored.
    const Case cases[] = {
        {std::string("a\0b\0", 4), 2, {"a", "b"}},
        {std::string("a\0b", 3), 2, {"a", std::nullopt}},
        {std::string("\0", 1), 1, {""}},
        {std::string("a\0b\0c\0", 6), 2, {"a", "b"}},
    };
    for (const Case& c : cases) SendBlock(id, 5, c.block, c.count, "");
    NativeMessageHandler::ProcessMessages();
    // Has to stop the test on a mismatch, since the loop indexes messages by case.
    ASSERT_EQ(receiver.messages.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(receiver.messages[i].module, "");
        ASSERT_TRUE(receiver.messages[i].arguments) << i;
        EXPECT_EQ(*receiver.messages[i].arguments, cases[i].expected) << i;
    }
}

TEST_F(NativeBridgeTest, aBlockLargerThanTheBufferDoublesItOnceAndLogsOnce) {
    // The last of the 40000 bytes is the NUL, which leaves a text of 39999. One doubling to 65536
    // makes room for it and fits the second block exactly, so that one must neither grow the
    // buffer nor log.
    std::string big(40000, 'x');
    big.back() = '\0';
    SendBlock(id, 1, big, 1);
    SendBlock(id, 2, std::string(65536, '\0'), 1);
    NativeMessageHandler::ProcessMessages();
    EXPECT_EQ(NativeMessageHandler::MessageBufferSize(), 65536);
    int grown = 0;
    for (const auto& entry : log.Entries())
        grown += entry.text == "WARNING: Need to realloc native message buffer!";
    EXPECT_EQ(grown, 1);
    ASSERT_EQ(receiver.messages.size(), 2u);
    EXPECT_EQ(receiver.messages[0].arguments->at(0)->size(), 39999u);
}

TEST_F(NativeBridgeTest, receiverZeroAndUnknownReceiversNeverHearAMessage) {
    // Neither 0 nor an id 50 above the fixture's belongs to a receiver here. Both messages vanish
    // quietly, without an error line.
    SendBlock(0, 1, std::string("a\0", 2), 1);
    SendBlock(id + 50, 1, std::string("a\0", 2), 1);
    NativeMessageHandler::ProcessMessages();
    EXPECT_TRUE(receiver.messages.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(NativeBridgeTest, aFailingReceiverLosesOnlyItsOwnMessage) {
    receiver.failOn = 1;
    SendBlock(id, 1, std::string("a\0", 2), 1);
    SendBlock(id, 2, std::string("b\0", 2), 1);
    NativeMessageHandler::ProcessMessages();
    // The receiver notes a message before it refuses it, so both are counted. The log line names
    // the receiver and the method as id/method.
    ASSERT_EQ(receiver.messages.size(), 2u);
    EXPECT_EQ(receiver.messages[1].method, 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Failed to process message (" + std::to_string(id) + "/1): refused"));
}

TEST_F(NativeBridgeTest, aReceiverThatUnregistersHearsNoneOfItsQueuedMessages) {
    // Lives on this test's stack while the bridge holds its address, so it must be unregistered
    // before the test ends.
    RecordingReceiver leaving;
    const int leavingId = NativeMessageHandler::RegisterMessageReceiver(&leaving);
    // The first message makes the other receiver go while its messages wait in the queue.
    receiver.onMessage = [&] { NativeMessageHandler::UnregisterMessageReceiver(leavingId); };
    SendBlock(id, 1, "", 0);
    SendBlock(leavingId, 1, "", 0);
    SendBlock(leavingId, 2, "", 0);
    NativeMessageHandler::ProcessMessages();
    EXPECT_EQ(receiver.messages.size(), 1u);
    EXPECT_TRUE(leaving.messages.empty());
}

// Regression: an answer arriving while the game took the bridge down was queued into it.
TEST_F(NativeBridgeTest, aCallbackAfterShutdownIsDropped) {
    NativeMessageHandler::Shutdown();
    // Sent with the id that was valid before the shutdown; processing afterwards must find nothing
    // to hand out.
    SendBlock(id, 1, std::string("a\0", 2), 1);
    NativeMessageHandler::ProcessMessages();
    EXPECT_TRUE(receiver.messages.empty());
}

// Regression: a length field beyond the message made the bridge read past it or grow the
// buffer without bound.
TEST_F(NativeBridgeTest, aLengthFieldBeyondTheMessageDropsItWithALogLine) {
    const std::string small("a\0", 2);
    // Called directly so that the numbers can disagree with the 2 bytes of data: a 9 in this call,
    // a size one above kLargestPiece in the next. Each costs one error line, and the buffer keeps
    // its initial size because the check comes before any growth.
    NativeMessageHandler::NativeMessageReceivedCallback(id, 1, "m", 1, small.data(), 2, 9, nullptr,
                                                        0);
    NativeMessageHandler::NativeMessageReceivedCallback(
        id, 2, "m", 1, small.data(), NativeMessageHandler::kLargestPiece + 1, 1, nullptr, 0);
    NativeMessageHandler::ProcessMessages();
    EXPECT_TRUE(receiver.messages.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_EQ(NativeMessageHandler::MessageBufferSize(), NativeMessageHandler::kInitialBufferSize);
}

// Regression: bytes that are not UTF-8 reached the game's texts as they came.
TEST_F(NativeBridgeTest, textThatIsNotUtf8IsMendedAndSaidSo) {
    // 0xFF and 0xFE never occur in UTF-8, and 0xC3 opens a two-byte sequence that ends too early.
    // Each becomes one U+FFFD, the bytes EF BF BD, in the module name as well as in the arguments.
    SendBlock(id, 1, std::string("ok\xff\xfe!\0", 6), 1, "mod\xc3");
    NativeMessageHandler::ProcessMessages();
    ASSERT_EQ(receiver.messages.size(), 1u);
    EXPECT_EQ(*receiver.messages[0].arguments->at(0), "ok\xEF\xBF\xBD\xEF\xBF\xBD!");
    EXPECT_EQ(receiver.messages[0].module, "mod\xEF\xBF\xBD");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not UTF-8"));
}

// Regression: texts handed out by the library could be freed by the game's allocator or
// twice; every one now goes back through the library's own, once.
TEST(NativeStringArrayTest, everyTextAndTheArrayGoBackToTheLibraryOnce) {
    // Static because the freeing function must be a plain function pointer and so cannot capture;
    // cleared because it outlives a single run.
    static std::vector<void*> freed;
    freed.clear();
    Vexa::NativeLibrary::UseResolver([](std::string_view name) -> void* {
        if (name == "Platform_free")
            return reinterpret_cast<void*>(+[](void* p) { freed.push_back(p); });
        return nullptr;
    });
    char first[] = "id";
    char second[] = "name";
    char* texts[] = {first, second};
    const NativeArguments result = NativeMessageHandler::MarshalStringArray(texts, 2);
    ASSERT_TRUE(result);
    EXPECT_EQ(*result->at(1), "name");
    // The set shows which pointers came back, the two texts and the array itself; the count of 3
    // shows that none came back twice.
    EXPECT_EQ(std::set<void*>(freed.begin(), freed.end()), (std::set<void*>{first, second, texts}));
    EXPECT_EQ(freed.size(), 3u);
    // Takes the resolver out again, so that later tests do not free into this list.
    Vexa::NativeLibrary::Reset();
}

}  // namespace
