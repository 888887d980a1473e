#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "platform/NativeMessage.h"

namespace Vexa {

enum class DlcInstallState { UNKNOWN = -1, NOT_INSTALLED = 0, DOWNLOADING = 1, INSTALLED = 2 };

// Install state and data folder of a downloadable package, asked of the store by its id.
class StoreManager : public INativeMessageReceiver {
public:
    enum CallbackMethod {
        CALLBACK_FIRE_ON_INIT_FINISHED = 0,
        CALLBACK_FIRE_ON_DLC_LOADED = 1,
        CALLBACK_FIRE_ON_DLC_UNLOADED = 2,
        CALLBACK_FIRE_ON_STORE_CLOSED = 3,
    };

    static StoreManager& Instance();

    DlcInstallState GetDlcInstallState(const std::string& dlcIdentifier) const;
    std::optional<std::string> GetDlcDataPath(const std::string& dlcIdentifier) const;

    engine::Event<bool> InitFinished;
    engine::Event<std::string, bool> DlcLoaded;
    engine::Event<std::string, bool> DlcUnloaded;
    engine::Event<bool> StoreClosed;

    MessageOutcome OnNativeMessageReceived(int callbackMethod, const std::string& moduleIdentifier,
                                           const NativeArguments& messageArguments,
                                           const NativeData& binaryData) override;
};

}  // namespace Vexa
