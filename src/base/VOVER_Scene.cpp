#include "base/VOVER_Scene.h"

#include <array>

#include "base/LoadingSymbol.h"
#include "base/RunState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace {

using Chapter = GameSystemData::Chapter;
using Names = std::array<std::string_view, 4>;

std::string Select(Chapter chapter, const Names& names, std::string_view error, bool asError) {
    int index = static_cast<int>(chapter);
    if (index >= 0 && index < 4) return std::string(names[static_cast<size_t>(index)]);
    std::string line = std::string(error) + engine::Enum<Chapter>::Name(chapter);
    if (asError)
        engine::Log::Error(line);
    else
        engine::Log::Info(line);
    return std::string(VOVER_Scene::kUndefined);
}

}  // namespace

const std::vector<std::string_view>& VOVER_Scene::AllNames() {
    static const std::vector<std::string_view> names{DEMO_Game_Ch1,
                                                     DEMO_Video_Outro,
                                                     Persistent,
                                                     Prologue,
                                                     PrologueCh2,
                                                     PrologueCh3,
                                                     PrologueCh4,
                                                     Epilogue,
                                                     Credits,
                                                     Game_Ch1,
                                                     Game_Ch2,
                                                     Game_Ch3,
                                                     Game_Ch4,
                                                     Menu_CharacterCreation,
                                                     Menu_Start,
                                                     Menu_TutorialView,
                                                     Menu_Options,
                                                     Menu_GameMode,
                                                     Menu_LoadSavegame,
                                                     Mission_Results,
                                                     Week_End_Results,
                                                     Screen_HeatEvent,
                                                     Screen_LowMoraleEvent,
                                                     Video_Intro,
                                                     Video_IntroCh2,
                                                     Video_IntroCh3,
                                                     Video_IntroCh4,
                                                     Video_Outro,
                                                     Screen_UsablePerks,
                                                     Screen_Chapter1,
                                                     Screen_Chapter2,
                                                     Screen_Chapter3,
                                                     Screen_Chapter4,
                                                     MissionEvent_Recreational,
                                                     MissionEvent_Leader_Ch1,
                                                     MissionEvent_Leader_Ch2,
                                                     MissionEvent_Leader_Ch3,
                                                     MissionEvent_Leader_Ch4,
                                                     Player_DayToDay_Ch1,
                                                     Player_DayToDay_Ch2,
                                                     Player_DayToDay_Ch3,
                                                     Player_DayToDay_Ch4,
                                                     Player_Prison_Ch1,
                                                     Player_Prison_Ch2,
                                                     Player_Prison_Ch3,
                                                     Player_Prison_Ch4,
                                                     Menue_EventDebug};
    return names;
}

bool VOVER_Scene::Known(std::string_view scene) {
    if (engine::SceneManager::IsRegistered(scene)) return true;
    engine::Log::Error("Scene\tThere is no scene named \"" + std::string(scene) +
                       "\"; staying where we are.\n");
    return false;
}

bool VOVER_Scene::Load(std::string_view scene) {
    if (scene == Persistent) {
        StartPersistentScene();
        return true;
    }
    if (!Known(scene)) return false;
    LoadingSymbol::Show(true);
    engine::SceneManager::LoadSceneAsync(scene, engine::LoadSceneMode::Single);
    return true;
}

bool VOVER_Scene::Load_Additional(std::string_view scene) {
    if (!Known(scene)) return false;
    LoadingSymbol::Show(true);
    engine::SceneManager::LoadSceneAsync(scene, engine::LoadSceneMode::Additive);
    return true;
}

void VOVER_Scene::UnLoad(std::string_view scene) { engine::SceneManager::UnloadSceneAsync(scene); }

void VOVER_Scene::Load_Persistent_DeleteDataController() {
    LeavingRun.Raise();
    LoadingSymbol::Show(true);
    if (RunState* controller = RunState::Current()) engine::Destroy(&controller->RunObject());
    engine::SceneManager::LoadSceneAsync(Persistent, engine::LoadSceneMode::Single);
}

void VOVER_Scene::LoadPersistentScene(bool allowActivation) {
    persistentLoadingOperation =
        engine::SceneManager::LoadSceneAsync(Persistent, engine::LoadSceneMode::Single);
    persistentLoadingOperation->SetAllowSceneActivation(allowActivation);
}

void VOVER_Scene::StartPersistentScene() {
    // A load that already finished is no longer pending: releasing it would load nothing.
    if (persistentLoadingOperation && !persistentLoadingOperation->IsDone()) {
        persistentLoadingOperation->SetAllowSceneActivation(true);
        persistentLoadingOperation.reset();
        return;
    }
    LoadPersistentScene(true);
}

void VOVER_Scene::ClearPersistentScene() {
    if (persistentLoadingOperation) persistentLoadingOperation->SetAllowSceneActivation(true);
    persistentLoadingOperation.reset();
}

void VOVER_Scene::ForceLoadPersistentScene() {
    ClearPersistentScene();
    LoadPersistentScene(true);
}

bool VOVER_Scene::PersistentLoadingDone() {
    return !persistentLoadingOperation || persistentLoadingOperation->IsDone();
}

VOVER_Scene::Chapter VOVER_Scene::CurrentChapter() {
    RunState* controller = RunState::Current();
    return controller ? controller->Chapter() : Chapter::Chapter1;
}

std::string VOVER_Scene::ChapterIntroVideo(Chapter chapter) {
    return Select(chapter, {Video_Intro, Video_IntroCh2, Video_IntroCh3, Video_IntroCh4},
                  "Undefined for ", false);
}

std::string VOVER_Scene::ChapterScreen(Chapter chapter) {
    return Select(chapter, {Screen_Chapter1, Screen_Chapter2, Screen_Chapter3, Screen_Chapter4},
                  "Called undefined Chapter Screen: ", true);
}

std::string VOVER_Scene::Player_DayToDay(Chapter chapter) {
    return Select(
        chapter,
        {Player_DayToDay_Ch1, Player_DayToDay_Ch2, Player_DayToDay_Ch3, Player_DayToDay_Ch4},
        "Called undefined Player_DayToDay Scene Name: ", true);
}

std::string VOVER_Scene::PlayerInPrison(Chapter chapter) {
    return Select(chapter,
                  {Player_Prison_Ch1, Player_Prison_Ch2, Player_Prison_Ch3, Player_Prison_Ch4},
                  "Called undefined Player_Prison Scene Name: ", true);
}

std::string VOVER_Scene::MissionEvent_Leader(Chapter chapter) {
    return Select(chapter,
                  {MissionEvent_Leader_Ch1, MissionEvent_Leader_Ch2, MissionEvent_Leader_Ch3,
                   MissionEvent_Leader_Ch4},
                  "Called undefined MissionEvent Leader Scene Name: ", true);
}

std::string VOVER_Scene::Game(Chapter chapter) {
    RunState* controller = RunState::Current();
    if (chapter == Chapter::Chapter1 && controller && controller->debugMode.Demo)
        return std::string(DEMO_Game_Ch1);
    return Select(chapter, {Game_Ch1, Game_Ch2, Game_Ch3, Game_Ch4},
                  "Called undefined Chapter Scene Name: ", true);
}
