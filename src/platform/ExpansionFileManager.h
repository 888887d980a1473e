#pragma once

#include <functional>

#include "engine/core/Routine.h"
#include "platform/NativeMessage.h"

namespace Vexa::Android {

// Asks the library to make sure the data packs are there, and waits for the end of the check.
class ExpansionFileManager : public INativeMessageReceiver {
public:
    using CheckExpansionFilesFinishedHandler = std::function<void()>;
    enum CallbackMethod { CALLBACK_FIRE_ON_CHECK_EXPANSION_FILES_FINISHED = 0 };

    static ExpansionFileManager& Instance();

    void Init(bool usePlayServices, int mainObbVersion, int patchObbVersion);
    // Reads the switches and versions from the build's Android settings.
    void InitFromSettings();
    void CheckExpansionFiles(CheckExpansionFilesFinishedHandler handler);
    // Ends once a check it started has finished.
    engine::Routine CheckExpansionFiles();

    bool initialized = false;
    int receiverIdentifier = -1;

    MessageOutcome OnNativeMessageReceived(int callbackMethod, const std::string& moduleIdentifier,
                                           const NativeArguments& messageArguments,
                                           const NativeData& binaryData) override;

private:
    CheckExpansionFilesFinishedHandler currentHandler;
};

}  // namespace Vexa::Android
