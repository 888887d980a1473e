#include "platform/PlatformManagerStandalone.h"

#include <memory>
#include <string>

#include "engine/io/PlayerPrefs.h"
#include "platform/MobileAchievementManager.h"
#include "platform/MobileSetup.h"
#include "platform/PlatformAchievements.h"
#include "platform/UserManagerExtensions.h"

void PlatformManagerStandalone::UnlockAchivements(std::string_view AchivementName) {
    PlatformAchievements::Unlock(std::string(AchivementName));
}

void PlatformManagerStandalone::LockAchievements(std::string_view AchievementName) {
    PlatformAchievements::Lock(std::string(AchievementName));
}

void PlatformManagerStandalone::InitPlattform() { StartCoroutine(StartUserService()); }

engine::Routine PlatformManagerStandalone::StartUserService() {
    using Vexa::UserManager;
    UserManager& users = UserManager::Instance();
    Vexa::AsyncOp<bool> start = Vexa::UserManagerExtensions::InitAsync(
        users, MobileAchievementManager::GenerateAchievementMap());
    co_await start.Run();
    UserManager::ProfilePtr user = users.DefaultUser();
    if (!user) co_return;
    if (!user->IsSignedIn() &&
        engine::PlayerPrefs::GetInt(MobileSetup::USER_BLOCKED_SIGN_IN_KEY, 0) == 0) {
        auto answered = std::make_shared<bool>(false);
        const engine::SubscriptionId heard = users.UserSignIn.Subscribe(
            [answered](UserManager::ProfilePtr, bool) { *answered = true; });
        user->SignIn();
        engine::Wait untilAnswered = engine::WaitUntil([answered] { return *answered; });
        co_await std::move(untilAnswered);
        users.UserSignIn.Unsubscribe(heard);
    }
    auto listed = std::make_shared<bool>(false);
    const engine::SubscriptionId heard =
        users.AchievementsReceived.Subscribe([listed](UserManager::ProfilePtr) { *listed = true; });
    user->RequestAchievements();
    engine::Wait untilListed = engine::WaitUntil([listed] { return *listed; });
    co_await std::move(untilListed);
    users.AchievementsReceived.Unsubscribe(heard);
    PlatformAchievements::ListReceived();
}
