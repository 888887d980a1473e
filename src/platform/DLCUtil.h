#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/StoreManager.h"

namespace Vexa::ContentManagement {

// The build's packages by number (the base game is 0): their names, folders and whether they
// are there, shipped with the game or fetched from the store.
class DLCUtil {
public:
    enum class DLCInstallationType { ANY = 0, PREINSTALLED = 1, DOWNLOADED = 2 };

    static std::vector<int> DLCs(bool includeBaseGame);
    static bool IsBaseGame(int dlc) { return dlc == 0; }
    // Absent, with the build's error logged, for a number the build does not know.
    static std::optional<std::string> DLCName(int dlc);
    static std::optional<std::string> DLCAssetPath(int dlc);
    static std::optional<std::string> DLCResourcePath(int dlc);
    static std::string StreamingAssetsPath();
    static std::optional<std::string> DLCStreamingAssetsPath(int dlc,
                                                             DLCInstallationType installType);
    static bool IsDLCInstalled(int dlc, DLCInstallationType installType);
};

// The store's answers for a package number rather than its store id.
class StoreManagerExtensions {
public:
    using InstallationType = DLCUtil::DLCInstallationType;

    // UNKNOWN, with an error logged, for a type outside the three.
    static DlcInstallState GetDlcInstallState(const StoreManager& manager, int dlc,
                                              InstallationType installationType);
    static std::optional<std::string> GetDlcDataPath(const StoreManager& manager, int dlc,
                                                     InstallationType installationType);
    static std::optional<std::string> DlcToIdentifier(int dlc) { return DLCUtil::DLCName(dlc); }
};

}  // namespace Vexa::ContentManagement
