#include "game/CustomLoadScene.h"

#include "base/VOVER_Scene.h"
#include "engine/core/Log.h"

void CustomLoadScene::LoadCurrentGameScene() {
    VOVER_Scene::Load(VOVER_Scene::Game_CurrentChapter());
}

void CustomLoadScene::LoadCustomScene(const std::string& sceneName) {
    engine::Log::Warning("Called deprecated Function.");
    VOVER_Scene::Load(sceneName);
}
