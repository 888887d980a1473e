#include "platform/PlatformManagerBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "localisation/Localisation.h"

void PlatformManagerBase::Awake() {
    if (!engine::ClaimSingleton(Instance, this, engine::SingletonPolicy::DestroyNewcomerObject))
        return;
    if (!gameObject().Parent()) engine::DontDestroyOnLoad(&gameObject());
    Localisation::LanguageSettingStored.Subscribe(
        this, &PlatformManagerBase::UploadSettingsOfNewLanguage);
}

void PlatformManagerBase::OnDestroy() {
    Localisation::LanguageSettingStored.Unsubscribe(
        this, &PlatformManagerBase::UploadSettingsOfNewLanguage);
    engine::ReleaseSingleton(Instance, this);
}

void PlatformManagerBase::UploadSettingsOfNewLanguage() {
    UploadCloudSettings(Settings::GetLocalSettings());
}
