#include "platform/ExpansionFileManager.h"

#include <cstdint>
#include <memory>

#include "engine/core/Log.h"
#include "platform/AndroidPlatform.h"
#include "platform/NativeLibrary.h"
#include "platform/NativeMessageHandler.h"

namespace Vexa::Android {

ExpansionFileManager& ExpansionFileManager::Instance() {
    static ExpansionFileManager instance;
    return instance;
}

void ExpansionFileManager::Init(bool usePlayServices, int mainObbVersion, int patchObbVersion) {
    if (initialized) return;
    receiverIdentifier = NativeMessageHandler::RegisterMessageReceiver(this);
    using Fn = void(std::int32_t, std::int32_t, std::int32_t, std::int32_t);
    if (Fn* start = NativeLibrary::Entry<Fn>("ExpansionFileManager_init"))
        start(receiverIdentifier, usePlayServices ? 1 : 0, mainObbVersion, patchObbVersion);
    initialized = true;
}

void ExpansionFileManager::InitFromSettings() {
    using Settings = ContentManagement::Platforms::Android::RuntimeSettingsAndroid;
    Init(Settings::UseGooglePlayServices(), Settings::MainObbFileVersion(),
         Settings::PatchObbFileVersion());
}

void ExpansionFileManager::CheckExpansionFiles(CheckExpansionFilesFinishedHandler handler) {
    if (currentHandler) {
        engine::Log::Warning("Check already running!");
        return;
    }
    using Fn = void();
    Fn* check = NativeLibrary::Entry<Fn>("ExpansionFileManager_checkExpansionFiles");
    // Without the library no answer would ever come; the check ends at once instead of
    // holding the start-up forever.
    if (!check) {
        if (handler) handler();
        return;
    }
    currentHandler = std::move(handler);
    check();
}

engine::Routine ExpansionFileManager::CheckExpansionFiles() {
    auto done = std::make_shared<bool>(false);
    CheckExpansionFiles([done] { *done = true; });
    // Made before the co_await: this compiler destroys a lambda made inside one twice, which
    // drops the shared flag a count too early.
    engine::Wait untilDone = engine::WaitUntil([done] { return *done; });
    co_await std::move(untilDone);
}

MessageOutcome ExpansionFileManager::OnNativeMessageReceived(int callbackMethod, const std::string&,
                                                             const NativeArguments&,
                                                             const NativeData&) {
    if (callbackMethod != CALLBACK_FIRE_ON_CHECK_EXPANSION_FILES_FINISHED) return {};
    if (!currentHandler) {
        engine::Log::Error("Permission Check finished but no handler found!");
        return {};
    }
    // Cleared only after the handler returns, so a check it starts is refused as running.
    currentHandler();
    currentHandler = nullptr;
    return {};
}

}  // namespace Vexa::Android
