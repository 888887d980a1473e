#include "platform/PlatformManagerBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "localisation/Localisation.h"
#include "platform/Framework.h"
#include "platform/MobileAchievementManager.h"

void PlatformManagerBase::Awake() {
    if (!engine::ClaimSingleton(Instance, this, engine::SingletonPolicy::DestroyNewcomerObject))
        return;
    claimed_ = true;
    if (!gameObject().Parent()) engine::DontDestroyOnLoad(&gameObject());
    // Without a platform library the game goes on without its services; the framework says so.
    Vexa::Framework::Init();
    Localisation::LanguageSettingStored.Subscribe(
        this, &PlatformManagerBase::UploadSettingsOfNewLanguage);
    InitPlattform();
}

void PlatformManagerBase::Start() {
    if (claimed_) GetCloudSettings();
}

void PlatformManagerBase::Update() {
    if (claimed_) UpdatePlattform();
}

void PlatformManagerBase::OnDestroy() {
    if (!claimed_) return;
    Localisation::LanguageSettingStored.Unsubscribe(
        this, &PlatformManagerBase::UploadSettingsOfNewLanguage);
    engine::ReleaseSingleton(Instance, this);
}

void PlatformManagerBase::UploadSettingsOfNewLanguage() {
    UploadCloudSettings(Settings::GetLocalSettings());
}

void PlatformManagerBase::S_UnlockAchivements(std::string_view AchivementName) {
    if (PlatformManagerBase* platform = Instance.Get()) platform->UnlockAchivements(AchivementName);
    if (MobileAchievementManager* mobile = MobileAchievementManager::Instance())
        mobile->UnlockAchievement(std::string(AchivementName));
}

void PlatformManagerBase::S_LockAchievements(std::string_view AchievementName) {
    PlatformManagerBase* platform = Instance.Get();
    engine::Log::Info(
        "Platform\tLocking " + std::string(AchievementName) + " through " +
        (platform ? platform->gameObject().Name() : std::string("no platform manager")));
    if (platform) platform->LockAchievements(AchievementName);
}
