#include "platform/StoreManager.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "platform/InteropUtil.h"
#include "platform/NativeLibrary.h"
#include "platform/NativeMessageHandler.h"

namespace Vexa {

StoreManager& StoreManager::Instance() {
    static StoreManager instance;
    return instance;
}

DlcInstallState StoreManager::GetDlcInstallState(const std::string& dlcIdentifier) const {
    using Fn = std::int32_t(const char*);
    Fn* ask = NativeLibrary::Entry<Fn>("StoreManager_getDlcInstallState");
    if (!ask) return DlcInstallState::UNKNOWN;
    const std::int32_t state = ask(dlcIdentifier.c_str());
    if (state < -1 || state > 2) return DlcInstallState::UNKNOWN;
    return static_cast<DlcInstallState>(state);
}

std::optional<std::string> StoreManager::GetDlcDataPath(const std::string& dlcIdentifier) const {
    using Fn = char*(const char*);
    Fn* ask = NativeLibrary::Entry<Fn>("StoreManager_getDlcDataPath");
    if (!ask) return std::nullopt;
    char* path = ask(dlcIdentifier.c_str());
    if (!path) return std::nullopt;
    std::string copy(path);
    NativeMessageHandler::FreeNative(path);
    return copy;
}

MessageOutcome StoreManager::OnNativeMessageReceived(int callbackMethod, const std::string&,
                                                     const NativeArguments& arguments,
                                                     const NativeData&) {
    const std::size_t count = InteropUtil::Count(arguments);
    const auto flag = [&](std::size_t i) {
        return InteropUtil::StringToBool(InteropUtil::At(arguments, i));
    };
    switch (callbackMethod) {
        case CALLBACK_FIRE_ON_INIT_FINISHED:
        case CALLBACK_FIRE_ON_STORE_CLOSED: {
            if (count < 1) return MessageOutcome::Fail("the store's answer needs one argument");
            auto& event =
                callbackMethod == CALLBACK_FIRE_ON_INIT_FINISHED ? InitFinished : StoreClosed;
            if (event.HasSubscribers()) event.Raise(flag(0));
            return {};
        }
        case CALLBACK_FIRE_ON_DLC_LOADED:
        case CALLBACK_FIRE_ON_DLC_UNLOADED: {
            if (count < 2) return MessageOutcome::Fail("a package answer needs two arguments");
            auto& event = callbackMethod == CALLBACK_FIRE_ON_DLC_LOADED ? DlcLoaded : DlcUnloaded;
            if (event.HasSubscribers()) event.Raise(InteropUtil::At(arguments, 0), flag(1));
            return {};
        }
        default:
            engine::Log::Error("Unknown Callback Method: " + std::to_string(callbackMethod));
            return {};
    }
}

}  // namespace Vexa
