/*
 * Declares a singleton that maps method numbers to callbacks and passes a message's arguments and
 * binary data on to the match.
 */
#pragma once

#include <functional>
#include <map>

#include "platform/NativeMessage.h"

namespace Vexa {

struct LambdaReceiverData {
    std::function<void(const NativeArguments&, const NativeData&)> callbackObject;
    // When set, the entry is erased after its first answer; otherwise it stays until
    // RemoveReceiver.
    bool isOneShot = false;
};

// The receiver of one-off answers, keyed by the message's method number.
class LambdaReceiver : public INativeMessageReceiver {
public:
    static LambdaReceiver& Instance();
    void Initialize();
    static void RemoveReceiver(int receiverIdentifier);
    int ReceiverIdentifier() const { return mReceiverIdentifier; }

    MessageOutcome OnNativeMessageReceived(int callbackMethod, const std::string& moduleIdentifier,
                                           const NativeArguments& messageArguments,
                                           const NativeData& binaryData) override;

    static inline std::map<int, LambdaReceiverData> sRegisteredReceivers;
    static inline int sNextReceiverIdentifier = 0;

private:
    // Zero until Initialize stores the number given at registration.
    int mReceiverIdentifier = 0;
};

}  // namespace Vexa
