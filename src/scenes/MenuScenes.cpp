/*
 * Binds scene names to the static functions that fill a scene with its objects, so the scene
 * manager can build any of these menus from its name. The functions are only handed over here and
 * none is called, so this has to run before the first of these scenes is requested.
 */
#include "scenes/MenuScenes.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "platform/PlatformAchievements.h"
#include "scenes/AchievementScreenScene.h"
#include "scenes/CharacterCreationMenuScene.h"
#include "scenes/CreditsScene.h"
#include "scenes/GameModeMenuScene.h"
#include "scenes/LoadingMenuScene.h"
#include "scenes/MenuScreenScene.h"
#include "scenes/OptionsMenueScene.h"
#include "scenes/TutorialScenes.h"

void RegisterMenuScenes() {
    engine::SceneManager::Register("MenuScreen", MenuScreenScene::Build);
    engine::SceneManager::Register("GameModeMenu", GameModeMenuScene::Build);
    engine::SceneManager::Register("CharacterCreationMenu", CharacterCreationMenuScene::Build);
    engine::SceneManager::Register("OptionsMenue", OptionsMenueScene::Build);
    engine::SceneManager::Register("LoadingMenu", LoadingMenuScene::Build);
    engine::SceneManager::Register("CreditsScene", CreditsScene::Build);
    engine::SceneManager::Register("TutorialMenue", TutorialScenes::BuildMenu);
    // The name comes from the platform code's own constant, which keeps both sides on one
    // spelling.
    engine::SceneManager::Register(std::string(PlatformAchievements::kScreenScene),
                                   AchievementScreenScene::Build);
}
