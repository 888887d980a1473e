/*
 * Reads the Android build switches from a generated record and passes the service-related ones on
 * to the user manager's settings. Each getter starts from a default that stands when there is no
 * record.
 */
#include "platform/AndroidPlatform.h"

#include <memory>

#include "platform/RuntimeUtil.h"

namespace Vexa::ContentManagement::Platforms::Android {
namespace {

// Looked up on the first call and kept for the rest of the run, a missing record included, so
// callers must check for null.
const IRuntimeSettingsAndroid* Record() {
    static const std::unique_ptr<IRuntimeSettingsAndroid> runtimeSettings =
        RuntimeUtil::GetGeneratedRuntimeType<IRuntimeSettingsAndroid>(
            "Vexa.ContentManagement.Runtime.RuntimeSettingsAndroid", kGeneratedModule);
    return runtimeSettings.get();
}

}  // namespace

// Gives -1 when there is no record to ask.
int RuntimeSettingsAndroid::MainObbFileVersion() {
    int version = -1;
    if (const auto* record = Record()) record->GetMainObbFileVersion(version);
    return version;
}

int RuntimeSettingsAndroid::PatchObbFileVersion() {
    int version = -1;
    if (const auto* record = Record()) record->GetPatchObbFileVersion(version);
    return version;
}

bool RuntimeSettingsAndroid::UseGooglePlayServices() {
    bool use = false;
    if (const auto* record = Record()) record->GetUseGooglePlayServices(use);
    return use;
}

bool RuntimeSettingsAndroid::UseCloudSave() {
    bool use = false;
    if (const auto* record = Record()) record->GetUseCloudSave(use);
    return use;
}

// The base class fills the map first, so the entries written here win over any it set under the
// same keys.
void Platform::SetUserManagerBackendData(std::map<std::string, std::string>& backendData) const {
    IPlatform::SetUserManagerBackendData(backendData);
    backendData["android.playservices.enable"] =
        RuntimeSettingsAndroid::UseGooglePlayServices() ? "1" : "0";
    // Without cloud saves this function adds no scope entry at all, rather than an empty one.
    if (RuntimeSettingsAndroid::UseCloudSave())
        backendData["android.playservices.scope.0"] = "Drive.SCOPE_APPFOLDER";
}

}  // namespace Vexa::ContentManagement::Platforms::Android
