#include "platform/PlatformManagerBase.h"

#include "engine/core/Singleton.h"

void PlatformManagerBase::Awake() {
    engine::ClaimSingleton(Instance, this, engine::SingletonPolicy::DestroyNewcomerComponent);
}

void PlatformManagerBase::OnDestroy() { engine::ReleaseSingleton(Instance, this); }
