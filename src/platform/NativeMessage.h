#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vexa {

// An argument list may be absent, and so may each entry the library announced but never ended.
using NativeArguments = std::optional<std::vector<std::optional<std::string>>>;
using NativeData = std::optional<std::vector<std::uint8_t>>;

struct NativeMessage {
    NativeMessage(std::int32_t callbackObject, std::int32_t callbackMethod,
                  std::string moduleIdentifier, NativeArguments messageArguments,
                  NativeData messageData)
        : CallbackObject(callbackObject),
          CallbackMethod(callbackMethod),
          ModuleIdentifier(std::move(moduleIdentifier)),
          MessageArguments(std::move(messageArguments)),
          MessageData(std::move(messageData)) {}

    std::int32_t CallbackObject;
    std::int32_t CallbackMethod;
    std::string ModuleIdentifier;
    NativeArguments MessageArguments;
    NativeData MessageData;
};

// What handling a message came to: a failure loses that message alone, with its reason logged.
struct MessageOutcome {
    bool ok = true;
    std::string error;
    static MessageOutcome Fail(std::string why) { return {false, std::move(why)}; }
};

class INativeMessageReceiver {
public:
    virtual ~INativeMessageReceiver() = default;
    virtual MessageOutcome OnNativeMessageReceived(int callbackMethod,
                                                   const std::string& moduleIdentifier,
                                                   const NativeArguments& messageArguments,
                                                   const NativeData& binaryData) = 0;
};

}  // namespace Vexa
