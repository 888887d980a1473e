#include "platform/PlatformManagerBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"

void PlatformManagerBase::Awake() {
    if (!engine::ClaimSingleton(Instance, this, engine::SingletonPolicy::DestroyNewcomerObject)) return;
    if (!gameObject().Parent()) engine::DontDestroyOnLoad(&gameObject());
}

void PlatformManagerBase::OnDestroy() { engine::ReleaseSingleton(Instance, this); }
