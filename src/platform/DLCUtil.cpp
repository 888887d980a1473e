/*
 * Answers questions about the build's packages from two sides: the generated record gives lists,
 * names and asset paths, while the store gives the state and place of what was downloaded.
 * DLCUtil's install and data path calls hand the shared StoreManager to StoreManagerExtensions,
 * which comes back to DLCUtil::DLCName for the id the store is asked with. A number without a name
 * therefore has no store answer either. The record, the streaming path and each resource path
 * found are kept for the rest of the run.
 */
#include "platform/DLCUtil.h"

#include <map>
#include <memory>

#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "platform/RuntimeSettings.h"
#include "platform/RuntimeUtil.h"

namespace Vexa::ContentManagement {
namespace {

using Type = DLCUtil::DLCInstallationType;

// Looked up on the first call only, and a null result is kept as well, so a record that was not
// found then is not sought again. The static keeps ownership; callers borrow the pointer and must
// test it.
const IDlcInfo* DlcInfo() {
    static const std::unique_ptr<IDlcInfo> dlcInfoCached =
        RuntimeUtil::GetGeneratedRuntimeType<IDlcInfo>(
            "Vexa.ContentManagement.AssetBundles.DlcInfo", kGeneratedModule);
    return dlcInfoCached.get();
}

std::string TypeName(Type type) {
    switch (type) {
        case Type::ANY:
            return "ANY";
        case Type::PREINSTALLED:
            return "PREINSTALLED";
        case Type::DOWNLOADED:
            return "DOWNLOADED";
    }
    // A value outside the enum is shown as its number, so a cast 7 is logged as "7".
    return std::to_string(static_cast<int>(type));
}

bool Known(Type type) {
    return type == Type::ANY || type == Type::PREINSTALLED || type == Type::DOWNLOADED;
}

// What the store says of a package it would have to fetch; the base game never comes from it.
DlcInstallState Downloaded(const StoreManager& manager, int dlc) {
    // Number 0 ends here before any name lookup, so the base game gives NOT_INSTALLED, while
    // another number without a name gives UNKNOWN.
    if (DLCUtil::IsBaseGame(dlc)) return DlcInstallState::NOT_INSTALLED;
    const std::optional<std::string> identifier = StoreManagerExtensions::DlcToIdentifier(dlc);
    return identifier ? manager.GetDlcInstallState(*identifier) : DlcInstallState::UNKNOWN;
}

}  // namespace

std::vector<int> DLCUtil::DLCs(bool includeBaseGame) {
    const IDlcInfo* info = DlcInfo();
    if (!info) return {};
    return includeBaseGame ? info->FullDlcList() : info->RealDlcList();
}

std::optional<std::string> DLCUtil::DLCName(int dlc) {
    const IDlcInfo* info = DlcInfo();
    return info ? info->DlcNameInternal(dlc) : std::nullopt;
}

std::optional<std::string> DLCUtil::DLCAssetPath(int dlc) {
    const IDlcInfo* info = DlcInfo();
    return info ? info->DlcAssetPathInternal(dlc) : std::nullopt;
}

std::optional<std::string> DLCUtil::DLCResourcePath(int dlc) {
    static std::map<int, std::string> cachedDlcResourcePaths;
    if (auto found = cachedDlcResourcePaths.find(dlc); found != cachedDlcResourcePaths.end())
        return found->second;
    // A missing path returns before the map is touched, so only successes are cached and a failed
    // number asks the record again on every call.
    const std::optional<std::string> assets = DLCAssetPath(dlc);
    if (!assets) return std::nullopt;
    return cachedDlcResourcePaths.emplace(dlc, *assets + "/Resource").first->second;
}

std::string DLCUtil::StreamingAssetsPath() {
    static const std::string cachedStreamingAssetsPath = engine::Paths::StreamingAssetsPath();
    return cachedStreamingAssetsPath;
}

std::optional<std::string> DLCUtil::DLCStreamingAssetsPath(int dlc,
                                                           DLCInstallationType installType) {
    return StoreManagerExtensions::GetDlcDataPath(StoreManager::Instance(), dlc, installType);
}

// UNKNOWN and every other state short of INSTALLED count as false.
bool DLCUtil::IsDLCInstalled(int dlc, DLCInstallationType installType) {
    return StoreManagerExtensions::GetDlcInstallState(StoreManager::Instance(), dlc, installType) ==
           DlcInstallState::INSTALLED;
}

DlcInstallState StoreManagerExtensions::GetDlcInstallState(const StoreManager& manager, int dlc,
                                                           InstallationType installationType) {
    if (!Known(installationType)) {
        engine::Log::Error("Unknown Installation Type: " + TypeName(installationType));
        return DlcInstallState::UNKNOWN;
    }
    // The mapping is not asked for DOWNLOADED, so a package that ships with the game can still be
    // reported as not downloaded.
    const bool preinstalled =
        installationType != Type::DOWNLOADED && Runtime::DLCStoreMapping::IsDlcPreinstalled(dlc);
    switch (installationType) {
        case Type::PREINSTALLED:
            return preinstalled ? DlcInstallState::INSTALLED : DlcInstallState::NOT_INSTALLED;
        case Type::DOWNLOADED:
            return Downloaded(manager, dlc);
        case Type::ANY:
            break;
    }
    return preinstalled ? DlcInstallState::INSTALLED : Downloaded(manager, dlc);
}

std::optional<std::string> StoreManagerExtensions::GetDlcDataPath(
    const StoreManager& manager, int dlc, InstallationType installationType) {
    const auto preinstalledPath = [&]() -> std::optional<std::string> {
        const std::optional<std::string> name = DLCUtil::DLCName(dlc);
        if (!name) return std::nullopt;
        return DLCUtil::StreamingAssetsPath() + "/AssetBundles/" + *name;
    };
    const auto downloadedPath = [&]() -> std::optional<std::string> {
        const std::optional<std::string> identifier = DlcToIdentifier(dlc);
        return identifier ? manager.GetDlcDataPath(*identifier) : std::nullopt;
    };
    // The two definite types build their path without checking that the package is installed. Only
    // ANY checks, and the shipped copy wins when both are present.
    switch (installationType) {
        case Type::PREINSTALLED:
            return preinstalledPath();
        case Type::DOWNLOADED:
            return downloadedPath();
        case Type::ANY:
            if (GetDlcInstallState(manager, dlc, Type::PREINSTALLED) == DlcInstallState::INSTALLED)
                return preinstalledPath();
            if (GetDlcInstallState(manager, dlc, Type::DOWNLOADED) == DlcInstallState::INSTALLED)
                return downloadedPath();
            return std::nullopt;
    }
    // Each case above returns, so only a value outside the three gets here.
    engine::Log::Error("Unknown InstallType: " + TypeName(installationType));
    return std::nullopt;
}

}  // namespace Vexa::ContentManagement
