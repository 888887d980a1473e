#include "audio/SubtitleManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"

void SubtitleManager::Awake() {
    if (!engine::ClaimSingleton(instance, this, engine::SingletonPolicy::DestroyNewcomerObject)) return;
    if (!gameObject().Parent()) engine::DontDestroyOnLoad(&gameObject());
}

void SubtitleManager::OnDestroy() { engine::ReleaseSingleton(instance, this); }
