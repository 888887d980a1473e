/*
 * Starts the user service, signs the default user in and then lets the achievement manager request
 * its data. The steps are routines that wait for each other. The stored "blocked" flag links runs
 * of the game: a failed sign-in sets it, a successful one clears it, and start-up reads it before
 * asking.
 */
#include "platform/MobileOnlineManager.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/io/PlayerPrefs.h"
#include "platform/MobileAchievementManager.h"
#include "platform/MobileSetup.h"
#include "platform/UserManagerExtensions.h"

namespace {

using Vexa::UserManager;

bool DefaultUserSignedIn() {
    UserManager::ProfilePtr user = UserManager::Instance().DefaultUser();
    return user && user->IsSignedIn();
}

}  // namespace

void MobileOnlineManager::Awake() {
    if (instance && instance.Get() != this) {
        engine::Log::Error("Multiple MobileOnlineManager Found");
        engine::Destroy(this);
        return;
    }
    instance = engine::Ref<MobileOnlineManager>(this);
    if (!gameObject().Parent()) engine::DontDestroyOnLoad(&gameObject());
}

void MobileOnlineManager::OnDestroy() { engine::ReleaseSingleton(instance, this); }

// The order matters: the service needs the achievement map when it starts, sign-in needs the
// service's default user, and the achievement request comes last so that it can use the signed-in
// user.
engine::Routine MobileOnlineManager::InitMobileServices() {
    UserManager& users = UserManager::Instance();
    Vexa::AsyncOp<bool> start = Vexa::UserManagerExtensions::InitAsync(
        users, MobileAchievementManager::GenerateAchievementMap());
    co_await start.Run();
    // A flag that was never stored reads as 0, so a first start does ask.
    if (engine::PlayerPrefs::GetInt(MobileSetup::USER_BLOCKED_SIGN_IN_KEY, 0) == 0 &&
        !DefaultUserSignedIn()) {
        engine::Routine signIn = MobileSignIn(nullptr, nullptr);
        co_await std::move(signIn);
    }
    // Runs even after a refused or skipped sign-in.
    if (MobileAchievementManager* achievements = MobileAchievementManager::Instance())
        achievements->Initialize();
}

engine::Routine MobileOnlineManager::MobileSignIn(Callback blockInputAction,
                                                  Callback signInSuccessHandler) {
    UserManager& users = UserManager::Instance();
    UserManager::ProfilePtr user = users.DefaultUser();
    // Already signed in: success is reported at once and the caller's input is never blocked.
    if (user && user->IsSignedIn()) {
        if (signInSuccessHandler) signInSuccessHandler(true);
        co_return;
    }
    if (blockInputAction) blockInputAction(true);
    // Shared, because the listener and the wait condition each keep the flags beyond the scope
    // that made them.
    auto answered = std::make_shared<bool>(false);
    auto outcome = std::make_shared<bool>(false);
    // Subscribed before SignIn is called, so an answer given inside that call is not missed.
    const engine::SubscriptionId heard =
        users.UserSignIn.Subscribe([answered, outcome](UserManager::ProfilePtr, bool success) {
            // Only the first answer counts; a later one must not overwrite the stored choice.
            if (*answered) return;
            engine::PlayerPrefs::SetInt(MobileSetup::USER_BLOCKED_SIGN_IN_KEY, success ? 0 : 1);
            engine::PlayerPrefs::Save();
            *outcome = success;
            *answered = true;
        });
    if (user) {
        user->SignIn();
        // Made before the co_await: this compiler frees a lambda made inside one twice.
        engine::Wait untilAnswered = engine::WaitUntil([answered] { return *answered; });
        co_await std::move(untilAnswered);
    } else {
        // Without a service there is nobody to sign in and no answer will come.
        engine::Log::Info("Platform\tNo user to sign in; the game goes on without the service.");
    }
    // Reached with or without a user. Without one the outcome is still false and the stored flag
    // is untouched.
    users.UserSignIn.Unsubscribe(heard);
    // Input is released before the handler runs, so the handler may open something that needs it.
    if (blockInputAction) blockInputAction(false);
    if (signInSuccessHandler) signInSuccessHandler(*outcome);
}

void MobileOnlineManager::StartMobileSignIn(Callback blockInputAction,
                                            Callback signInSuccessHandler) {
    StartCoroutine(MobileSignIn(std::move(blockInputAction), std::move(signInSuccessHandler)));
}
