#include "engine/core/Log.h"
#include "platform/GeneratedRecords.h"
#include "platform/RuntimeSettings.h"
#include "platform/UserManagerExtensions.h"

namespace Vexa::ContentManagement {
namespace {

using Backend = std::map<std::string, std::string>;

engine::Routine StartUserService(const IPlatform* platform,
                                 UserManager::Configuration configuration,
                                 std::optional<Backend> customData,
                                 std::shared_ptr<AsyncOp<bool>::State> state) {
    UserManager& users = UserManager::Instance();
    // A service that started before reports nothing again; waiting for it would never end.
    if (users.IsInitialized()) {
        state->Result = true;
        state->IsDone = true;
        co_return;
    }
    auto finished = std::make_shared<bool>(false);
    auto success = std::make_shared<bool>(false);
    const engine::SubscriptionId heard = users.InitFinished.Subscribe([finished, success](bool ok) {
        *success = ok;
        *finished = true;
    });
    Backend backendData;
    platform->SetUserManagerBackendData(backendData);
    bool refused = false;
    if (customData) {
        for (const auto& [key, value] : *customData) {
            if (!backendData.emplace(key, value).second) {
                engine::Log::Error("Platform\tThe user service's setting \"" + key +
                                   "\" is the platform's own; the service is not started.");
                refused = true;
                break;
            }
        }
    }
    if (!refused) {
        users.Init(backendData, std::move(configuration));
        // A library that refused the start, or has no user module, sends no answer at all.
        if (users.IsInitialized()) {
            // Made before the co_await, as in the data-pack check.
            engine::Wait untilFinished = engine::WaitUntil([finished] { return *finished; });
            co_await std::move(untilFinished);
        }
    }
    users.InitFinished.Unsubscribe(heard);
    state->Result = !refused && *finished && *success;
    state->IsDone = true;
}

}  // namespace

AsyncOp<bool> IPlatform::InitUserManager(UserManager::Configuration achievementConfiguration,
                                         std::optional<Backend> customData) const {
    auto state = std::make_shared<AsyncOp<bool>::State>();
    return AsyncOp<bool>(
        StartUserService(this, std::move(achievementConfiguration), std::move(customData), state),
        state);
}

}  // namespace Vexa::ContentManagement

namespace Vexa {

AsyncOp<bool> UserManagerExtensions::InitAsync(
    UserManager&, UserManager::Configuration achievementConfiguration,
    std::optional<std::map<std::string, std::string>> customData) {
    const ContentManagement::IPlatform* platform =
        ContentManagement::Runtime::RuntimeSettings::Platform();
    if (!platform) return AsyncOp<bool>::Finished(false);
    return platform->InitUserManager(std::move(achievementConfiguration), std::move(customData));
}

}  // namespace Vexa
