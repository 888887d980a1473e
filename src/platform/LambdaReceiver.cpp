/*
 * Passes an incoming message to the callback stored under its method number, if there is one, once
 * Initialize has registered the receiver.
 */
#include "platform/LambdaReceiver.h"

#include "platform/NativeMessageHandler.h"

namespace Vexa {

LambdaReceiver& LambdaReceiver::Instance() {
    static LambdaReceiver instance;
    return instance;
}

void LambdaReceiver::Initialize() {
    // Calls after the first keep the identifier already given.
    if (mReceiverIdentifier <= 0)
        mReceiverIdentifier = NativeMessageHandler::RegisterMessageReceiver(this);
}

void LambdaReceiver::RemoveReceiver(int receiverIdentifier) {
    sRegisteredReceivers.erase(receiverIdentifier);
}

MessageOutcome LambdaReceiver::OnNativeMessageReceived(int callbackMethod, const std::string&,
                                                       const NativeArguments& messageArguments,
                                                       const NativeData& binaryData) {
    auto found = sRegisteredReceivers.find(callbackMethod);
    if (found == sRegisteredReceivers.end()) return {};
    // A copy, because the callback may remove its own map entry while it runs, which would destroy
    // the function being executed.
    const LambdaReceiverData entry = found->second;
    if (entry.callbackObject) entry.callbackObject(messageArguments, binaryData);
    if (entry.isOneShot) sRegisteredReceivers.erase(callbackMethod);
    return {};
}

}  // namespace Vexa
