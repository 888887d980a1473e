#pragma once

#include "platform/GeneratedRecords.h"

namespace Vexa::ContentManagement::Platforms::Android {

// The phone build's platform: its user service learns whether Play services and cloud saves
// are in use.
class Platform : public IPlatform {
public:
    std::string ID() const override { return "Android"; }
    std::string Name() const override { return "Android"; }
    void SetUserManagerBackendData(std::map<std::string, std::string>& backendData) const override;
};

// The Android switches of the build, asked of the generated record once.
class RuntimeSettingsAndroid {
public:
    static int MainObbFileVersion();
    static int PatchObbFileVersion();
    static bool UseGooglePlayServices();
    static bool UseCloudSave();
};

}  // namespace Vexa::ContentManagement::Platforms::Android
