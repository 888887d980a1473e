#include "platform/RuntimeSettings.h"

#include <cstdlib>
#include <memory>

#include "platform/RuntimeUtil.h"

namespace Vexa::ContentManagement {

namespace Runtime {

IRuntimeSettings* RuntimeSettings::settings() {
    static const std::unique_ptr<IRuntimeSettings> cachedSettings =
        RuntimeUtil::GetGeneratedRuntimeType<IRuntimeSettings>(
            "Vexa.ContentManagement.Generated.Runtime.RuntimeSettings", kGeneratedModule);
    return cachedSettings.get();
}

IPlatform* RuntimeSettings::Platform() {
    IRuntimeSettings* current = settings();
    return current ? current->Platform() : nullptr;
}

std::string RuntimeSettings::NativeLibraryPath() {
    IRuntimeSettings* current = settings();
    return current ? current->NativeLibrary() : std::string();
}

std::string RuntimeSettings::Profile() {
    if (const char* chosen = std::getenv("GAME_PROFILE"); chosen && *chosen) return chosen;
    IRuntimeSettings* current = settings();
    return current ? current->Profile() : std::string("desktop");
}

IDLCStoreMapping* DLCStoreMapping::mapping() {
    static const std::unique_ptr<IDLCStoreMapping> cachedMapping =
        RuntimeUtil::GetGeneratedRuntimeType<IDLCStoreMapping>(
            "Vexa.ContentManagement.Runtime.DLCStoreMapping", kGeneratedModule);
    return cachedMapping.get();
}

bool DLCStoreMapping::IsDlcPreinstalled(int dlc) {
    IDLCStoreMapping* current = mapping();
    return current && current->IsDlcPreinstalled(dlc).value_or(false);
}

}  // namespace Runtime

IVersionControlInfo* VersionControl::GetVersionControlInfo() {
    static const std::unique_ptr<IVersionControlInfo> cachedInfo =
        RuntimeUtil::GetGeneratedRuntimeType<IVersionControlInfo>(
            "Vexa.ContentManagement.VersionControlInfo", kGeneratedModule);
    return cachedInfo.get();
}

}  // namespace Vexa::ContentManagement
