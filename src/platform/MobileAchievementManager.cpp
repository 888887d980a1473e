/*
 * Translates the game's achievement keys to service ids, requests the user's achievements and
 * opens the achievement screen, signing the player in first when needed. The key map is static and
 * can be built before any instance exists. Everything else goes through the default user and
 * answers by events. Each subscription id is zero while nothing is subscribed, and that zero is
 * what keeps a repeated call from subscribing twice.
 */
#include "platform/MobileAchievementManager.h"

#include <array>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/io/PlayerPrefs.h"
#include "platform/MobileOnlineManager.h"
#include "platform/MobileSetup.h"
#include "platform/PlatformAchievements.h"

namespace {

using Vexa::UserManager;

// The games service's ids, by key number. Sabotage in one chapter and in one run share an id;
// the six empty ones were never registered with the service.
constexpr std::array<std::string_view, MobileAchievementManager::kKeyCount> kPlatformIds = {
    "vover.ach.00",
    "vover.ach.01",
    "vover.ach.02",
    "vover.ach.03",
    "",
    "",
    "vover.ach.06",
    "vover.ach.07",
    "vover.ach.08",
    "",
    "",
    "vover.ach.11",
    "vover.ach.11",
    "vover.ach.13",
    "vover.ach.14",
    "vover.ach.15",
    "vover.ach.16",
    "vover.ach.17",
    "",
    "vover.ach.19",
    "vover.ach.20",
    "vover.ach.21",
    "",
    "vover.ach.23",
    "vover.ach.24",
    "vover.ach.25",
    "vover.ach.26",
    "vover.ach.27",
    "vover.ach.28",
    "vover.ach.29",
    "vover.ach.30",
    "vover.ach.31",
    "vover.ach.32",
    "vover.ach.33",
    "vover.ach.34",
    "vover.ach.35",
    "vover.ach.36",
    "vover.ach.37",
    "vover.ach.38",
    "vover.ach.39",
    "vover.ach.40",
    "vover.ach.41",
    "vover.ach.42",
    "vover.ach.43",
    "vover.ach.44",
    "vover.ach.45",
    "vover.ach.46",
    "vover.ach.47",
    "vover.ach.48",
    "vover.ach.49",
    "vover.ach.50",
    "vover.ach.51",
    "vover.ach.52",
    "vover.ach.53",
    "vover.ach.54",
    "vover.ach.55",
};

UserManager::ProfilePtr DefaultUser() { return UserManager::Instance().DefaultUser(); }

}  // namespace

void MobileAchievementManager::Awake() {
    // The first instance wins; a later one destroys itself and leaves the shared reference alone.
    if (instance && instance.Get() != this) {
        engine::Log::Error("Multiple MobileAchievementManager Found");
        engine::Destroy(this);
        return;
    }
    instance = engine::Ref<MobileAchievementManager>(this);
    if (!gameObject().Parent()) engine::DontDestroyOnLoad(&gameObject());
}

// The handlers are bound to this object, so the subscriptions still open must go before it does.
void MobileAchievementManager::OnDestroy() {
    UserManager& users = UserManager::Instance();
    if (received_) users.AchievementsReceived.Unsubscribe(received_);
    if (signedOut_) users.UserSignOut.Unsubscribe(signedOut_);
    if (closed_) users.AchievementsUIClosed.Unsubscribe(closed_);
    engine::ReleaseSingleton(instance, this);
}

std::string MobileAchievementManager::KeyOf(int number) {
    char digits[8];
    // At least two digits, zero-padded: 7 gives "VOVER_ACHIEVEMENT_07" and 55 gives
    // "VOVER_ACHIEVEMENT_55".
    std::snprintf(digits, sizeof digits, "%02d", number);
    return std::string(kKeyPrefix) + digits;
}

// Compares against each generated key in turn. An unknown key and a key without a registered id
// both come back as an empty string.
std::string MobileAchievementManager::GetPlattformIdForAchievement(std::string_view internalID) {
    for (int n = 0; n < kKeyCount; ++n)
        if (KeyOf(n) == internalID) return std::string(kPlatformIds[static_cast<size_t>(n)]);
    return {};
}

UserManager::Configuration MobileAchievementManager::GenerateAchievementMap() {
    UserManager::Configuration map;
    for (int n = 0; n < kKeyCount; ++n) {
        const std::string key = KeyOf(n);
        std::string id = GetPlattformIdForAchievement(key);
        // Keys without an id are left out, so 50 of the 56 remain. Keys 11 and 12 both stay, with
        // the same id.
        if (!id.empty()) map.emplace_back(key, Vexa::AchievementConfiguration(std::move(id), 1));
    }
    return map;
}

void MobileAchievementManager::Initialize() {
    UserManager::ProfilePtr user = DefaultUser();
    if (!user) return;
    // A second call while an answer is pending requests again but does not add a second listener.
    if (!received_)
        received_ = UserManager::Instance().AchievementsReceived.Subscribe(
            this, &MobileAchievementManager::AchievementsReceived);
    user->RequestAchievements();
}

void MobileAchievementManager::AchievementsReceived(UserManager::ProfilePtr) {
    // One answer ends the wait; clearing the id lets a later Initialize subscribe again.
    UserManager::Instance().AchievementsReceived.Unsubscribe(received_);
    received_ = 0;
    PlatformAchievements::ListReceived();
}

void MobileAchievementManager::UnlockAchievement(const std::string& id) {
    PlatformAchievements::Unlock(id);
}

void MobileAchievementManager::OpenSystemUI() {
    UserManager::ProfilePtr user = DefaultUser();
    // A missing user also takes the sign-in path, which then reports false, so no screen opens.
    if (user && user->IsSignedIn()) {
        OpenSystemUiInternal();
        return;
    }
    MobileOnlineManager* online = MobileOnlineManager::Instance();
    if (!online) return;
    // Sign-in may outlast this object, so the callback holds a checked reference instead of a bare
    // pointer.
    engine::Ref<MobileAchievementManager> self(this);
    StartCoroutine(online->MobileSignIn(nullptr, [self](bool success) {
        if (self) self->OnSignInSuccessHandler(success);
    }));
}

void MobileAchievementManager::OnSignInSuccessHandler(bool success) {
    if (success) OpenSystemUiInternal();
}

void MobileAchievementManager::OpenSystemUiInternal() {
    UserManager::ProfilePtr user = DefaultUser();
    if (!user) return;
    UserManager& users = UserManager::Instance();
    // Both listeners are in place before the screen is requested, so an event raised during that
    // call is heard. The checks cover opening the screen again before it was closed.
    if (!signedOut_)
        signedOut_ = users.UserSignOut.Subscribe(this, &MobileAchievementManager::OnUserSignedOut);
    if (!closed_)
        closed_ =
            users.AchievementsUIClosed.Subscribe(this, &MobileAchievementManager::OnSystemUiClosed);
    user->ShowAchievementUI();
    // The desktop's library draws no screen of its own, so the game shows the list itself.
    PlatformAchievements::ShowScreen();
}

// Heard only while the achievement screen is open. Signing out there counts as a refusal, so
// InitMobileServices does not ask for a sign-in at the next start.
void MobileAchievementManager::OnUserSignedOut(UserManager::ProfilePtr, bool) {
    UserManager::Instance().UserSignOut.Unsubscribe(signedOut_);
    signedOut_ = 0;
    engine::PlayerPrefs::SetInt(MobileSetup::USER_BLOCKED_SIGN_IN_KEY, 1);
}

void MobileAchievementManager::OnSystemUiClosed(UserManager::ProfilePtr, bool) {
    UserManager& users = UserManager::Instance();
    // A sign-out on the screen has already cleared this one, hence the check.
    if (signedOut_) users.UserSignOut.Unsubscribe(signedOut_);
    if (closed_) users.AchievementsUIClosed.Unsubscribe(closed_);
    signedOut_ = closed_ = 0;
}
