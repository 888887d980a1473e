#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/AsyncOp.h"
#include "platform/UserManager.h"

namespace Vexa {

class UserManagerExtensions {
public:
    // The user service's start by the build's platform (RuntimeSettings::Platform); without
    // one it is done at once and has failed.
    static AsyncOp<bool> InitAsync(
        UserManager& manager, UserManager::Configuration achievementConfiguration,
        std::optional<std::map<std::string, std::string>> customData = std::nullopt);
};

}  // namespace Vexa
