#pragma once

#include <string>

#include "platform/GeneratedRecords.h"

namespace Vexa::ContentManagement {

namespace Runtime {

// The build's settings, its store mapping: each made once from its generated record and kept.
class RuntimeSettings {
public:
    static IRuntimeSettings* settings();
    static IPlatform* Platform();
    static std::string NativeLibraryPath();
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
