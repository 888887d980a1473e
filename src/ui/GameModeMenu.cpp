#include "ui/GameModeMenu.h"

#include "audio/SoundManager.h"
#include "base/VOVER_Scene.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

void GameModeMenu::OnEnable() {
    IsActive = true;
    internalInstance = engine::Ref<GameModeMenu>(this);
}

void GameModeMenu::OnDisable() {
    IsActive = false;
    if (internalInstance.Get() == this) internalInstance = {};
}

void GameModeMenu::PressBackButton() {
    if (!internalInstance) {
        engine::Log::Error("Internal Instance is NULL");
        return;
    }
    internalInstance->Button_ReturnToMainMenu();
}

void GameModeMenu::Button_ReturnToMainMenu() {
    SoundManager::Play(SoundManager::UI::MouseClick);
    VOVER_Scene::Load("MenuScreen");
}
