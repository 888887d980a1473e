#include "game/StartKessarGame.h"

#include "engine/core/Log.h"
#include "game/VOVER_Scene.h"
#include "platform/PlatformManagerBase.h"

void StartKessarGame::Start() {
    PlatformManagerBase* platform = PlatformManagerBase::Instance.Get();
    if (platform && platform->isLoadingSaveGame) {
        StartCoroutine(LoadHandedOverSave());
        return;
    }
    VOVER_Scene::Load(VOVER_Scene::Menu_Start);
}

// Saves are read by their own subsystem; until it exists the handed-over file is logged and
// the request is cleared, so a later return to "Persistent" does not try again.
engine::Routine StartKessarGame::LoadHandedOverSave() {
    co_await engine::WaitForSeconds(3);
    PlatformManagerBase* platform = PlatformManagerBase::Instance.Get();
    if (!platform) co_return;
    engine::Log::Warning("Save\tNo save-game reader to load " + platform->toBeLoadedSaveGame + " with.\n");
    platform->toBeLoadedSaveGame.clear();
    platform->isLoadingSaveGame = false;
}
