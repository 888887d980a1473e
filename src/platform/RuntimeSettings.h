#pragma once

#include <string>
#include <string_view>

#include "platform/GeneratedRecords.h"

namespace Vexa::ContentManagement {

namespace Runtime {

// The build's settings, its store mapping: each made once from its generated record and kept.
class RuntimeSettings {
public:
    static IRuntimeSettings* settings();
    static IPlatform* Platform();
    static std::string NativeLibraryPath();
    static constexpr std::string_view kPhoneProfile = "phone";
    // The build's start, unless GAME_PROFILE names another for this run.
    static std::string Profile();
    static bool IsPhoneProfile() { return Profile() == kPhoneProfile; }
};

class DLCStoreMapping {
public:
    static IDLCStoreMapping* mapping();
    static bool IsDlcPreinstalled(int dlc);
};

}  // namespace Runtime

class VersionControl {
public:
    static IVersionControlInfo* GetVersionControlInfo();
};

}  // namespace Vexa::ContentManagement
