#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/AsyncOp.h"
#include "platform/UserManager.h"

// What differs per build is written by the build into records behind these interfaces and
// found by type name (RuntimeUtil), so the fixed code never names a build's own classes.
namespace Vexa::ContentManagement {

enum class AndroidPlatform {
    NOT_SET = 0,
    GOOGLE_PLAY = 2,
    GENERIC_WITH_OBB = 3,
    GENERIC_NO_OBB = 4
};
enum class DLC { BASE_GAME = 0 };

class GeneratedRecord {
public:
    virtual ~GeneratedRecord() = default;
};

class IPlatform : public GeneratedRecord {
public:
    virtual std::string ID() const = 0;
    virtual std::string Name() const = 0;
    virtual void SetUserManagerBackendData(
        [[maybe_unused]] std::map<std::string, std::string>& backendData) const {}

    // Starts the user service with this platform's backend pairs and the caller's own; its
    // result is the service's start, known once the service reports it. A pair of the caller's
    // that repeats one of the platform's is refused: the start then fails at once.
    AsyncOp<bool> InitUserManager(
        UserManager::Configuration achievementConfiguration,
        std::optional<std::map<std::string, std::string>> customData = std::nullopt) const;
};

class IRuntimeSettings : public GeneratedRecord {
public:
    virtual std::string ShortProjectName() const = 0;
    virtual IPlatform* Platform() = 0;
    // Where this build's platform library lies, for the loader to open by name.
    virtual std::string NativeLibrary() const = 0;
    // The start the build makes: "desktop" or "phone".
    virtual std::string Profile() const = 0;
};

class IRuntimeSettingsAndroid : public GeneratedRecord {
public:
    virtual void GetMainObbFileVersion(int& version) const = 0;
    virtual void GetPatchObbFileVersion(int& version) const = 0;
    virtual void GetUseGooglePlayServices(bool& use) const = 0;
    virtual void GetUseCloudSave(bool& use) const = 0;
};

// Package operations answer for the packages of the build; any other number is an error,
// logged, with no answer.
class IDlcInfo : public GeneratedRecord {
public:
    virtual std::vector<int> FullDlcList() const = 0;
    virtual std::vector<int> RealDlcList() const = 0;
    virtual std::optional<std::string> DlcNameInternal(int dlc) const = 0;
    virtual std::optional<std::string> DlcDisplayNameInternal(int dlc) const = 0;
    virtual std::optional<std::string> DlcBundlePrefixInternal(int dlc) const = 0;
    virtual std::optional<std::string> DlcAssetPathInternal(int dlc) const = 0;
};

class IDLCStoreMapping : public GeneratedRecord {
public:
    virtual std::optional<std::string> GetDlcIdentifier(int dlc) const = 0;
    virtual std::optional<bool> IsDlcPreinstalled(int dlc) const = 0;
};

class IVersionControlInfo : public GeneratedRecord {
public:
    virtual std::string Revision() const = 0;
    virtual std::string Node() const = 0;
    virtual std::string Branch() const = 0;
    virtual std::string Date() const = 0;
    virtual std::string User() const = 0;
    virtual std::string BuildUser() const = 0;
};

}  // namespace Vexa::ContentManagement
