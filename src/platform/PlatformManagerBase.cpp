#include "platform/PlatformManagerBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "localisation/Localisation.h"
#include "platform/Framework.h"

void PlatformManagerBase::Awake() {
    if (!engine::ClaimSingleton(Instance, this, engine::SingletonPolicy::DestroyNewcomerObject))
        return;
    if (!gameObject().Parent()) engine::DontDestroyOnLoad(&gameObject());
    // Without a platform library the game goes on without its services; the framework says so.
    Vexa::Framework::Init();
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
