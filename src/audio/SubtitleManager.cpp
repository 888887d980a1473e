#include "audio/SubtitleManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "localisation/Localisation.h"

void SubtitleManager::Awake() {
    if (!engine::ClaimSingleton(instance, this, engine::SingletonPolicy::DestroyNewcomerObject))
        return;
    if (!gameObject().Parent()) engine::DontDestroyOnLoad(&gameObject());
    Localisation::SubtitleLanguageChanged.Subscribe(this, &SubtitleManager::ChangeLanguage);
}

void SubtitleManager::OnDestroy() {
    Localisation::SubtitleLanguageChanged.Unsubscribe(this, &SubtitleManager::ChangeLanguage);
    engine::ReleaseSingleton(instance, this);
}
