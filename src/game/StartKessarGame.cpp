#include "game/StartKessarGame.h"

#include "base/VOVER_Scene.h"
#include "engine/core/Log.h"
#include "platform/PlatformManagerBase.h"
#include "save/SaveGameSerialiser.h"

void StartKessarGame::Start() {
    PlatformManagerBase* platform = PlatformManagerBase::Instance.Get();
    if (platform && platform->isLoadingSaveGame) {
        StartCoroutine(LoadHandedOverSave());
        return;
    }
    VOVER_Scene::Load(VOVER_Scene::Menu_Start);
}

// The request is cleared before loading, so a failed load that returns to "Persistent" does
// not try the same file again.
engine::Routine StartKessarGame::LoadHandedOverSave() {
    co_await engine::WaitForSeconds(3);
    PlatformManagerBase* platform = PlatformManagerBase::Instance.Get();
    if (!platform) co_return;
    std::string fileName = std::move(platform->toBeLoadedSaveGame);
    platform->toBeLoadedSaveGame.clear();
    platform->isLoadingSaveGame = false;
    if (SaveGameSerialiser* saver = SaveGameSerialiser::instance.Get()) {
        saver->Load(fileName);
    } else {
        engine::Log::Warning("Save\tNo save-game keeper to load " + fileName + " with.\n");
    }
}
