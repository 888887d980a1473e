#include "scenes/GameScenes.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "scenes/BootScene.h"
#include "scenes/PersistentScene.h"

void RegisterGameScenes() {
    engine::SceneManager::Register(std::string(BootScene::kName), BootScene::Build);
    engine::SceneManager::Register(std::string(PersistentScene::kName), PersistentScene::Build);
}
