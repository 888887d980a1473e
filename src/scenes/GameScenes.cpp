#include "scenes/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "scenes/PersistentScene.h"

void RegisterGameScenes() { engine::SceneManager::Register(std::string(PersistentScene::kName), PersistentScene::Build); }
