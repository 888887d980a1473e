#include "platform/PlatformAchievements.h"

#include "base/VOVER_Scene.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "platform/UserManager.h"

namespace {

using Vexa::UserManager;

// The user whose list the service has sent, or none while it has not. The profile holds a
// list of locked entries from the moment it is asked for, so only the answer counts.
UserManager::ProfilePtr ListedUser(const std::string& listedFor) {
    UserManager& users = UserManager::Instance();
    if (!users.IsInitialized() || listedFor.empty()) return nullptr;
    UserManager::ProfilePtr user = users.DefaultUser();
    return user && user->Achievements && user->Identifier == listedFor ? user : nullptr;
}

// Keys that share a platform id are one achievement there: the service lists it under the
// first of them only.
bool UnlockedOnPlatform(const UserManager::Profile& user, const std::string& key) {
    UserManager& users = UserManager::Instance();
    const Vexa::AchievementConfiguration* config = users.Configured(key);
    if (!config) return false;
    for (const std::string& sibling : users.GameIdsOf(config->RemoteIdentifier)) {
        const UserManager::Achievement* entry = user.GetAchievement(sibling);
        if (entry && entry->IsUnlocked) return true;
    }
    return false;
}

}  // namespace

void PlatformAchievements::Unlock(const std::string& key) {
    UserManager& users = UserManager::Instance();
    if (!users.Configured(key)) {
        // A key the platform has no id for never reaches it; said once, not at every gain.
        if (users.IsInitialized() && withoutId_.insert(key).second)
            engine::Log::Info("Achievement\t" + key +
                              " has no platform id; the platform is not told of it.");
        if (users.IsInitialized()) return;
    }
    UserManager::ProfilePtr user = ListedUser(listedFor_);
    if (!user) {
        pending_.insert(key);
        return;
    }
    // Signed out, the player chose to go without the service: nothing is kept for later.
    if (!user->IsSignedIn()) return;
    if (!user->GetAchievement(key) || UnlockedOnPlatform(*user, key)) return;
    user->UpdateAchievement(key, 1);
    engine::Log::Info("Achievement\t" + key + " unlocked\n");
    Earned.Raise(key);
}

void PlatformAchievements::Lock(const std::string& key) {
    pending_.erase(key);
    if (UserManager::ProfilePtr user = ListedUser(listedFor_)) user->ResetAchievement(key);
}

bool PlatformAchievements::IsUnlocked(const std::string& key) {
    UserManager::ProfilePtr user = ListedUser(listedFor_);
    return user && UnlockedOnPlatform(*user, key);
}

void PlatformAchievements::ListReceived() {
    UserManager::ProfilePtr user = UserManager::Instance().DefaultUser();
    if (!user || !user->Achievements) return;
    listedFor_ = user->Identifier;
    const std::set<std::string> waiting = std::move(pending_);
    pending_.clear();
    for (const std::string& key : waiting) Unlock(key);
}

void PlatformAchievements::ShowScreen() {
    if (engine::SceneManager::GetSceneByName(kScreenScene).IsValid()) return;
    VOVER_Scene::Load_Additional(kScreenScene);
}

void PlatformAchievements::Reset() {
    listedFor_.clear();
    pending_.clear();
    withoutId_.clear();
}
