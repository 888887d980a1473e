/*
 * Carries messages from the native library to receivers in the game. The library's callback checks
 * and copies a message into a queue under a lock, and ProcessMessages later takes the queue and
 * calls the receivers without that lock. Initialize must succeed before the callback accepts
 * anything, and Shutdown makes it drop what still arrives. The receiver map is not covered by the
 * lock, so registering, unregistering and processing belong on one thread.
 */
#include "platform/NativeMessageHandler.h"

#include <cstring>

#include "engine/core/Log.h"
#include "engine/io/TextTools.h"
#include "platform/NativeLibrary.h"

namespace Vexa {
namespace {

using Callback = void(std::int32_t, std::int32_t, const void*, std::int32_t, const void*,
                      std::int32_t, std::int32_t, const void*, std::int32_t);
using RegisterFn = void(Callback*, std::int32_t, std::int32_t);

// Text from the library is meant to be UTF-8; anything else is mended to replacement
// characters here, so no broken byte reaches a text field or a save.
std::string Decode(const char* bytes, std::size_t size, std::int32_t receiver) {
    // Valid text is copied as it is. Otherwise it is rebuilt code point by code point, and a
    // failed read costs exactly one byte: 'A', 0xFF, 'B' becomes 'A', U+FFFD, 'B'. Stepping one
    // byte from the saved offset also guarantees that the loop ends.
    std::string_view text(bytes, size);
    if (engine::TextTools::IsValidUtf8(text)) return std::string(text);
    std::string mended;
    for (std::size_t offset = 0; offset < text.size();) {
        char32_t codePoint = 0;
        const std::size_t before = offset;
        if (engine::TextTools::NextCodePoint(text, offset, codePoint) && offset > before) {
            engine::TextTools::AppendUtf8(mended, codePoint);
        } else {
            engine::TextTools::AppendUtf8(mended, U'\uFFFD');
            offset = before + 1;
        }
    }
    engine::Log::Warning("Platform\tA native message for receiver " + std::to_string(receiver) +
                         " carried text that is not UTF-8; the broken bytes are replaced.");
    return mended;
}

}  // namespace

bool NativeMessageHandler::Initialize() {
    {
        std::lock_guard guard(messageLock);
        if (sIsInitialized) return true;
    }
    // Looked up without the message lock, and before any state changes, so a missing entry point
    // leaves the handler uninitialised and a later call can try again.
    RegisterFn* registerCallback =
        NativeLibrary::Entry<RegisterFn>("NativeMessageHandler_RegisterCallbackObject");
    if (!registerCallback) return false;
    {
        std::lock_guard guard(messageLock);
        sMessageBufferSize = kInitialBufferSize;
        sMessageBuffer.assign(static_cast<std::size_t>(sMessageBufferSize), 0);
        // Set before the callback is registered, because a message arriving during registration
        // would otherwise be dropped.
        sIsInitialized = true;
    }
    // Outside the lock: the library may call back at once, and the callback takes the same lock.
    registerCallback(&NativeMessageReceivedCallback, kInitialBufferSize, 1);
    return true;
}

// Messages still queued are discarded, while receivers stay registered. A later Initialize
// registers the callback again.
void NativeMessageHandler::Shutdown() {
    std::lock_guard guard(messageLock);
    sIsInitialized = false;
    sBufferedMessages.clear();
}

bool NativeMessageHandler::IsInitialized() {
    std::lock_guard guard(messageLock);
    return sIsInitialized;
}

std::int32_t NativeMessageHandler::MessageBufferSize() {
    std::lock_guard guard(messageLock);
    return sMessageBufferSize;
}

// Numbers count upwards and are not reused after an unregister, so a late message cannot reach a
// newer receiver. The pointer is not owned; a receiver must unregister before it is destroyed.
int NativeMessageHandler::RegisterMessageReceiver(INativeMessageReceiver* receiver) {
    sRegisteredreceivers[++sNextReceiverIdentifier] = receiver;
    return sNextReceiverIdentifier;
}

void NativeMessageHandler::UnregisterMessageReceiver(int receiverIdentifier) {
    sRegisteredreceivers.erase(receiverIdentifier);
}

// The caller holds the lock. Growing clears the old contents, so the buffer must be fitted before
// anything is copied into it.
bool NativeMessageHandler::FitBuffer(std::int32_t size) {
    if (size <= sMessageBufferSize) return true;
    // Doubled in 64 bits so the loop cannot overflow: a buffer of 100 asked to hold 250 goes
    // through 200 to 400.
    std::int64_t grown = sMessageBufferSize > 0 ? sMessageBufferSize : kInitialBufferSize;
    while (grown < size) grown *= 2;
    engine::Log::Info("WARNING: Need to realloc native message buffer!");
    sMessageBufferSize = static_cast<std::int32_t>(grown);
    sMessageBuffer.assign(static_cast<std::size_t>(grown), 0);
    return true;
}

void NativeMessageHandler::NativeMessageReceivedCallback(
    std::int32_t callbackObject, std::int32_t callbackMethod, const void* cModuleIdentifier,
    std::int32_t cModuleIdentifierSize, const void* cMessageArguments, std::int32_t cArgumentSize,
    std::int32_t cArgumentCount, const void* cBinaryData, std::int32_t cBinaryDataSize) {
    // A null pointer or a size of zero or less means the part is absent, which is not an error.
    // The argument block also needs a positive count.
    const bool hasModule = cModuleIdentifier && cModuleIdentifierSize > 0;
    const bool hasArguments = cMessageArguments && cArgumentSize > 0 && cArgumentCount > 0;
    const bool hasData = cBinaryData && cBinaryDataSize > 0;
    const auto refuse = [&](const std::string& why) {
        engine::Log::Error("Platform\tDropped a native message (" + std::to_string(callbackObject) +
                           "/" + std::to_string(callbackMethod) + "): " + why);
    };
    // Every text ends in its own NUL, so a block cannot hold more texts than bytes: a larger
    // count, or a length past any sane message, is a broken header and nothing is read by it.
    if ((hasModule && cModuleIdentifierSize > kLargestPiece) ||
        (hasArguments && cArgumentSize > kLargestPiece) ||
        (hasData && cBinaryDataSize > kLargestPiece)) {
        refuse("a length field exceeds " + std::to_string(kLargestPiece) + " bytes.");
        return;
    }
    if (hasArguments && cArgumentCount > cArgumentSize) {
        refuse("it announces " + std::to_string(cArgumentCount) + " texts in " +
               std::to_string(cArgumentSize) + " bytes.");
        return;
    }
    // Copied now because the message is handled later, after this call has returned to the
    // library. It needs no shared buffer, so it is done before locking.
    NativeData data;
    if (hasData) {
        const auto* bytes = static_cast<const std::uint8_t*>(cBinaryData);
        data.emplace(bytes, bytes + cBinaryDataSize);
    }
    std::lock_guard guard(messageLock);
    // The game has stopped listening: a late answer of the library is dropped, not queued
    // into a bridge that is being taken down.
    if (!sIsInitialized) return;
    std::string module;
    if (hasModule) {
        // The module name and the arguments use the same buffer in turn. Decode returns its own
        // string, so the second copy may overwrite the first.
        FitBuffer(cModuleIdentifierSize);
        std::memcpy(sMessageBuffer.data(), cModuleIdentifier,
                    static_cast<std::size_t>(cModuleIdentifierSize));
        module = Decode(sMessageBuffer.data(), static_cast<std::size_t>(cModuleIdentifierSize),
                        callbackObject);
    }
    NativeArguments arguments;
    if (hasArguments) {
        FitBuffer(cArgumentSize);
        std::memcpy(sMessageBuffer.data(), cMessageArguments,
                    static_cast<std::size_t>(cArgumentSize));
        // All entries start absent, and those without a terminated text stay so.
        arguments.emplace(static_cast<std::size_t>(cArgumentCount));
        std::size_t start = 0;
        std::size_t next = 0;
        // Texts past the announced count have no place in the array and are left unread.
        for (std::size_t i = 0; i < static_cast<std::size_t>(cArgumentSize) &&
                                next < static_cast<std::size_t>(cArgumentCount);
             ++i) {
            // For the bytes "a", NUL, "bc", NUL with a count of 3, the NUL at 1 yields "a" and
            // moves start to 2, the NUL at 4 yields "bc", and the third entry stays absent. Bytes
            // after the last NUL are not turned into a text.
            if (sMessageBuffer[i] != '\0') continue;
            (*arguments)[next++] = Decode(sMessageBuffer.data() + start, i - start, callbackObject);
            start = i + 1;
        }
    }
    FireLocked(callbackObject, callbackMethod, std::move(module), std::move(arguments),
               std::move(data));
}

// Queues a message from inside the game, bypassing the raw block parsing and the initialised
// check. It is delivered by ProcessMessages like any other, not during this call.
void NativeMessageHandler::FireNativeCallback(std::int32_t callbackObject,
                                              std::int32_t callbackMethod,
                                              std::string moduleIdentifier,
                                              NativeArguments messageArguments,
                                              NativeData binaryData) {
    std::lock_guard guard(messageLock);
    FireLocked(callbackObject, callbackMethod, std::move(moduleIdentifier),
               std::move(messageArguments), std::move(binaryData));
}

// The caller must hold the lock, since this appends to the shared queue. Receiver 0 means nobody,
// and such a message is discarded.
void NativeMessageHandler::FireLocked(std::int32_t callbackObject, std::int32_t callbackMethod,
                                      std::string moduleIdentifier,
                                      NativeArguments messageArguments, NativeData binaryData) {
    if (callbackObject == 0) return;
    sBufferedMessages.emplace_back(callbackObject, callbackMethod, std::move(moduleIdentifier),
                                   std::move(messageArguments), std::move(binaryData));
}

void NativeMessageHandler::ProcessMessages() {
    {
        // Held just for the swap, so receivers can queue new messages without deadlock. What they
        // queue waits for the next ProcessMessages call.
        std::lock_guard guard(messageLock);
        std::swap(sBufferedMessages, sCurrentMessages);
    }
    for (const NativeMessage& message : sCurrentMessages) {
        // Looked up per message: a receiver may unregister while handling an earlier one.
        auto found = sRegisteredreceivers.find(message.CallbackObject);
        // A message whose receiver has gone is skipped silently.
        if (found == sRegisteredreceivers.end()) continue;
        const MessageOutcome outcome =
            found->second->OnNativeMessageReceived(message.CallbackMethod, message.ModuleIdentifier,
                                                   message.MessageArguments, message.MessageData);
        // A failure is logged and the loop goes on, so later messages are still delivered.
        if (!outcome.ok)
            engine::Log::Error("Failed to process message (" +
                               std::to_string(message.CallbackObject) + "/" +
                               std::to_string(message.CallbackMethod) + "): " + outcome.error);
    }
    // The next swap hands this list back as the incoming queue, so it must be empty or the old
    // messages would be delivered again.
    sCurrentMessages.clear();
}

// Memory allocated by the library goes back through the library's own release function, as the two
// sides may use different allocators.
void NativeMessageHandler::FreeNative(void* memory) {
    using FreeFn = void(void*);
    if (!memory) return;
    if (FreeFn* release = NativeLibrary::Entry<FreeFn>("Platform_free")) release(memory);
}

// Takes ownership of the array and of each text in it: both are released here, and the caller must
// not use them afterwards. A null array or a count of zero or less gives an absent list, though a
// non-null array is still released.
NativeArguments NativeMessageHandler::MarshalStringArray(char** dataPtr, std::int32_t arraySize) {
    if (!dataPtr) return std::nullopt;
    if (arraySize <= 0) {
        FreeNative(dataPtr);
        return std::nullopt;
    }
    NativeArguments texts(std::in_place);
    for (std::int32_t i = 0; i < arraySize; ++i) {
        if (!dataPtr[i]) {
            // A null text keeps its place as an absent entry, so later arguments do not shift to a
            // lower index.
            texts->emplace_back(std::nullopt);
            continue;
        }
        texts->emplace_back(Decode(dataPtr[i], std::strlen(dataPtr[i]), 0));
        // Released after Decode has made its copy; the outer array goes last because it holds
        // these pointers.
        FreeNative(dataPtr[i]);
        dataPtr[i] = nullptr;
    }
    FreeNative(dataPtr);
    return texts;
}

}  // namespace Vexa
