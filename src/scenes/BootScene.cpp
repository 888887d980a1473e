#include "scenes/BootScene.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "scenes/PersistentScene.h"

void BootScene::Build(engine::Scene) {
    engine::Log::Info("Boot\tNo platform start-up yet; loading Persistent.\n");
    engine::SceneManager::LoadScene(PersistentScene::kName);
}
