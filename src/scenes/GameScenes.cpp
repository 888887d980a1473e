#include "scenes/GameScenes.h"

#include <string>

#include "base/VOVER_Scene.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "narrative/MemberEventObject.h"
#include "perks/PerkVisualisationController.h"
#include "results/MissionEventScenes.h"
#include "results/MissionResultsSceneBuilder.h"
#include "scenes/BootScene.h"
#include "scenes/ChapterScene.h"
#include "scenes/ChapterScreenScene.h"
#include "scenes/DebugMenueScene.h"
#include "scenes/EpilogueScene.h"
#include "scenes/HeatEventScreen.h"
#include "scenes/HistoricEventScene.h"
#include "scenes/LayeredMusicTestScene.h"
#include "scenes/LowMoraleEventScreen.h"
#include "scenes/MemberBarBuilder.h"
#include "scenes/MenuScenes.h"
#include "scenes/PersistentScene.h"
#include "scenes/PlayerDayToDayScene.h"
#include "scenes/PlayerInPrisonScene.h"
#include "scenes/PrologueScene.h"
#include "scenes/StandInScene.h"
#include "scenes/TestScenes.h"
#include "scenes/VideoScenes.h"
#include "scenes/WeekEndResults.h"

namespace {

using Chapter = GameSystemData::Chapter;

// The name is worked out right away, while the build function runs later, when the scene is built.
// The lambda therefore captures the function pointer and the chapter by value, as both are locals
// of this call.
void RegisterPerChapter(std::string (*select)(Chapter), void (*build)(engine::Scene, Chapter)) {
    for (Chapter chapter : engine::Enum<Chapter>::Values())
        engine::SceneManager::Register(
            select(chapter), [build, chapter](engine::Scene scene) { build(scene, chapter); });
}

// Chapters 2 to 4 have numbered prologue names; chapter 1 falls to the default and uses the plain
// one. The signature matches what RegisterPerChapter expects as its name selector.
std::string PrologueName(Chapter chapter) {
    switch (chapter) {
        case Chapter::Chapter2:
            return std::string(VOVER_Scene::PrologueCh2);
        case Chapter::Chapter3:
            return std::string(VOVER_Scene::PrologueCh3);
        case Chapter::Chapter4:
            return std::string(VOVER_Scene::PrologueCh4);
        default:
            return std::string(VOVER_Scene::Prologue);
    }
}

// The chapter's member-event catalogue stands in the chapter scene, so the meeting finds the
// chapter's events among the loaded objects.
void BuildChapter(engine::Scene scene, Chapter chapter) {
    ChapterScene::Build(scene, chapter);
    // The catalogue counts chapters from one while the enum counts from zero, hence the added one:
    // Chapter2 is passed as 2. The events get an object of their own in the same scene.
    MemberEventCatalogue::BuildChapter(static_cast<int>(chapter) + 1,
                                       *engine::GameObject::Create("MemberEvents", scene));
}

}  // namespace

void RegisterGameScenes() {
    engine::SceneManager::Register(std::string(BootScene::kName), BootScene::Build);
    // Every registry name starts as a stand-in; the scenes built so far replace theirs below.
    for (std::string_view name : VOVER_Scene::AllNames())
        engine::SceneManager::Register(std::string(name), StandInScene::Build);
    engine::SceneManager::Register(std::string(PersistentScene::kName), PersistentScene::Build);
    engine::SceneManager::Register(std::string(LayeredMusicTestScene::kName),
                                   LayeredMusicTestScene::Build);
    RegisterPerChapter(&VOVER_Scene::ChapterScreen, &ChapterScreenScene::Build);
    RegisterPerChapter(&VOVER_Scene::Game, &BuildChapter);
    // The demo has its own scene name but shares the builder of the full game, fixed to chapter 1,
    // so changes to BuildChapter reach both.
    engine::SceneManager::Register(
        std::string(VOVER_Scene::DEMO_Game_Ch1),
        [](engine::Scene scene) { BuildChapter(scene, Chapter::Chapter1); });
    ChapterScene::ConnectServices();
    // The member bar is passed in as a callback, so the results builder decides where and when the
    // bar is made without naming MemberBarBuilder itself.
    engine::SceneManager::Register(std::string(VOVER_Scene::Mission_Results), [](engine::Scene s) {
        MissionResultsSceneBuilder::Build(
            s, [](engine::GameObject& c) { MemberBarBuilder::Build(c); });
    });
    RegisterPerChapter(&PrologueName, &PrologueScene::Build);
    engine::SceneManager::Register(std::string(VOVER_Scene::Screen_HeatEvent),
                                   HeatEventScreen::Build);
    RegisterPerChapter(&VOVER_Scene::PlayerInPrison, &PlayerInPrisonScene::Build);
    // Written as its own loop because this builder takes no chapter argument and so does not fit
    // RegisterPerChapter: the four names all lead to the same Build.
    for (Chapter chapter : engine::Enum<Chapter>::Values())
        engine::SceneManager::Register(VOVER_Scene::Player_DayToDay(chapter),
                                       PlayerDayToDayScene::Build);
    engine::SceneManager::Register(std::string(VOVER_Scene::Screen_UsablePerks),
                                   UsablePerksScreen::Build);
    engine::SceneManager::Register(std::string(VOVER_Scene::Screen_LowMoraleEvent),
                                   LowMoraleEventScreen::Build);
    HistoricEventScene::Register();
    engine::SceneManager::Register(std::string(VOVER_Scene::Week_End_Results),
                                   WeekEndResults::Build);
    engine::SceneManager::Register(std::string(VOVER_Scene::Epilogue), EpilogueScene::Build);
    engine::SceneManager::Register(std::string(VOVER_Scene::Menue_EventDebug),
                                   DebugMenueScene::Build);
    MissionEventScenes::Register();
    RegisterMenuScenes();
    VideoScenes::Register();
    TestScenes::Register();
}
