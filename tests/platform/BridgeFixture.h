#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/NativeLibrary.h"
#include "platform/NativeMessageHandler.h"

struct ReceivedMessage {
    int method;
    std::string module;
    Vexa::NativeArguments arguments;
    Vexa::NativeData data;
};

class RecordingReceiver : public Vexa::INativeMessageReceiver {
public:
    Vexa::MessageOutcome OnNativeMessageReceived(int method, const std::string& module,
                                                 const Vexa::NativeArguments& arguments,
                                                 const Vexa::NativeData& data) override {
        messages.push_back({method, module, arguments, data});
        if (onMessage) onMessage();
        if (method == failOn) return Vexa::MessageOutcome::Fail("refused");
        return {};
    }
    std::vector<ReceivedMessage> messages;
    int failOn = -1;
    std::function<void()> onMessage;
};

// One callback as the library makes it: a module name and an argument block without a blob.
inline void SendBlock(int receiver, int method, const std::string& block, int count,
                      const std::string& module = "m") {
    Vexa::NativeMessageHandler::NativeMessageReceivedCallback(
        receiver, method, module.data(), static_cast<int>(module.size()), block.data(),
        static_cast<int>(block.size()), count, nullptr, 0);
}

// The bridge with a library of entry points that do nothing, and one receiver.
class NativeBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        Vexa::NativeLibrary::UseResolver([](std::string_view name) -> void* {
            if (name == "NativeMessageHandler_RegisterCallbackObject")
                return reinterpret_cast<void*>(+[](void*, int, int) {});
            return nullptr;
        });
        ASSERT_TRUE(Vexa::NativeMessageHandler::Initialize());
        id = Vexa::NativeMessageHandler::RegisterMessageReceiver(&receiver);
    }
    void TearDown() override {
        Vexa::NativeMessageHandler::UnregisterMessageReceiver(id);
        Vexa::NativeLibrary::Reset();
    }

    RecordingReceiver receiver;
    int id = 0;
    engine::LogCapture log;
};
