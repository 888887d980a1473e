#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/NativeMessage.h"

namespace Vexa {

// The bridge from the library's threads to the main thread: callbacks decode into one shared
// buffer and queue under one lock; once a frame the main thread swaps the queue out and hands
// each message to its receiver, outside the lock.
class NativeMessageHandler {
public:
    static constexpr std::int32_t kInitialBufferSize = 32768;
    // A piece claiming more than this is taken for a broken length field, not grown into.
    static constexpr std::int32_t kLargestPiece = 64 * 1024 * 1024;

    // Prepares the buffer and registers the callback; false when the library cannot take it.
    static bool Initialize();
    // After this, callbacks are dropped until Initialize runs again.
    static void Shutdown();

    static int RegisterMessageReceiver(INativeMessageReceiver* receiver);
    // A receiver that goes away first unregisters; its queued messages are then dropped.
    static void UnregisterMessageReceiver(int receiverIdentifier);

    static void NativeMessageReceivedCallback(
        std::int32_t callbackObject, std::int32_t callbackMethod, const void* cModuleIdentifier,
        std::int32_t cModuleIdentifierSize, const void* cMessageArguments,
        std::int32_t cArgumentSize, std::int32_t cArgumentCount, const void* cBinaryData,
        std::int32_t cBinaryDataSize);
    static void FireNativeCallback(std::int32_t callbackObject, std::int32_t callbackMethod,
                                   std::string moduleIdentifier, NativeArguments messageArguments,
                                   NativeData binaryData);
    static void ProcessMessages();

    // Copies the library's texts and frees each, and the array, with the library's allocator.
    static NativeArguments MarshalStringArray(char** dataPtr, std::int32_t arraySize);
    // Frees memory the library handed out; does nothing without its allocator.
    static void FreeNative(void* memory);

    static std::int32_t MessageBufferSize();
    static bool IsInitialized();

private:
    static void FireLocked(std::int32_t callbackObject, std::int32_t callbackMethod,
                           std::string moduleIdentifier, NativeArguments messageArguments,
                           NativeData binaryData);
    static bool FitBuffer(std::int32_t size);

    static inline int sNextReceiverIdentifier = 0;
    static inline std::map<int, INativeMessageReceiver*> sRegisteredreceivers;
    static inline std::vector<NativeMessage> sCurrentMessages;
    static inline std::vector<NativeMessage> sBufferedMessages;
    static inline std::mutex messageLock;
    static inline bool sIsInitialized = false;
    static inline std::int32_t sMessageBufferSize = 0;
    static inline std::vector<char> sMessageBuffer;
};

}  // namespace Vexa
