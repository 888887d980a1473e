#include "scenes/PersistentScene.h"

#include "base/SceneTuning.h"
#include "citymap/DistrictController.h"
#include "citymap/VOVER_Color.h"
#include "contentmanagement/AssetBundleManager.h"
#include "devtools/ConsoleView.h"
#include "engine/core/GameObject.h"
#include "engine/ui/FontRegistry.h"
#include "game/AssetBundleManager.h"
#include "game/ChapterStartSets.h"
#include "game/DataController.h"
#include "game/StartKessarGame.h"
#include "localisation/Localisation.h"
#include "localisation/VexaLocalisation.h"
#include "members/CharacterGeneratorSVG.h"
#include "members/ProgressTracker.h"
#include "narrative/GroupStory.h"
#include "narrative/MemberEventController.h"
#include "narrative/PlayerEventManager.h"
#include "platform/AchivementManager.h"
#include "platform/PlatformManagerBase.h"
#include "platform/PlatformManagerStandalone.h"
#include "platform/RuntimeSettings.h"
#include "resolution/ArrestController.h"
#include "resolution/HideoutController.h"
#include "resolution/MissionDisruptionData.h"
#include "resolution/MissionResultCalculator.h"
#include "save/SaveGameSerialiser.h"
#include "scenes/AchievementScreenScene.h"
#include "scenes/PersistentExtras.h"
#include "scenes/PersistentInterface.h"
#include "scenes/PersistentPeople.h"
#include "scenes/PersistentTuning.h"
#include "scenes/ScreenAdaptation.h"
#include "scenes/TutorialScenes.h"
#include "ui/CheatSubMenue.h"
#include "ui/GameRestarter.h"
#include "ui/QuitMenue.h"

namespace {

// Values the central controller takes from its scene.
void Tune(DataController& controller) {
    controller.donationInPercentOfSupport = 2;
    controller.HeatDecreaseGroup = 10;
    controller.HeatDecreaseIndividual = 10;
    controller.HeatThresholdGroup = 100;
    controller.HeatThresholdIndividual = 50;
    controller.minMorale = 0;
    controller.MoraleThreshold = 20;
    controller.startMember = 3;
    controller.maxMember = 8;
    controller.weeksCandidatesStayAround = 3;
    controller.gameSystemData.supportGoal = 100;
    controller.gameSystemData.morale = 60;
}

void AddMissionResultCalculator(engine::Scene scene, PersistentTuning& tuning) {
    // The calculator outlives the scene; a second boot gives the one it has the scene's values
    // instead of leaving it behind as an empty object.
    MissionResultCalculator* calculator = MissionResultCalculator::instance.Get();
    if (!calculator)
        calculator = engine::GameObject::Create("MissionResultCalculator", scene)
                         ->AddComponent<MissionResultCalculator>();
    calculator->ApplySettings(std::move(tuning.MissionResultCalculator));
}

}  // namespace

void PersistentScene::Build(engine::Scene scene) {
    engine::GameObject* bundles = engine::GameObject::Create("AssetBundleManager", scene);
    bundles->AddComponent<AssetBundleManager>();
    // The platform framework's own loader, for content packages beside the game's tables.
    engine::GameObject::Create("ContentManager", scene)
        ->AddComponent<Vexa::ContentManagement::AssetBundles::AssetBundleManager>();

    engine::GameObject::Create("MissionDisruptionData", scene)
        ->AddComponent<MissionDisruptionData>();
    PersistentTuning tuning;
    SceneTuning::Read("Persistent", tuning);
    AddMissionResultCalculator(scene, tuning);
    engine::GameObject::Create("AchivementManager", scene)->AddComponent<AchivementManager>();
    // The phone reaches its platform through the glue its start made; the desktop through its
    // platform manager.
    engine::GameObject* platform = engine::GameObject::Create("PlatformManager", scene);
    if (Vexa::ContentManagement::Runtime::RuntimeSettings::IsPhoneProfile())
        platform->AddComponent<PlatformManagerBase>();
    else
        platform->AddComponent<PlatformManagerStandalone>();

    // The localisation outlives the scene; a return to the main menu keeps the one it has.
    if (!Localisation::instance.Get() || !VexaLocalisation::instance.Get()) {
        engine::GameObject* localisation = engine::GameObject::Create("Localisation", scene);
        // Before the manager, which fills the framework texts as it wakes.
        localisation->AddComponent<VexaLocalisation>();
        Localisation* manager = localisation->AddComponent<Localisation>();
        manager->defaultLatinFont = engine::FontRegistry::kLatinName;
        manager->specialFonts = {
            {Localisation::Language::Japanese, std::string(engine::FontRegistry::kJapaneseName)},
            {Localisation::Language::SimplifiedChinese,
             std::string(engine::FontRegistry::kChineseName)}};
        manager->UpdateFont(manager->usedLanguage);
    }
    // After the language is loaded, so the dialog's buttons get their words.
    CreateInterfaceShell(scene);
    AchievementScreenScene::BuildNotice(scene);
    TutorialScenes::CreateTutorials(scene);

    engine::GameObject* data = engine::GameObject::Create("DataController", scene);
    // The controller and the generator read their scene values when they wake, so the values
    // are set while their object is asleep.
    data->SetActive(false);
    auto* controller = data->AddComponent<DataController>();
    Tune(*controller);
    auto* generator = data->AddComponent<CharacterGeneratorSVG>();
    FillPeoplePools(*generator);
    data->SetActive(true);
    controller->charGen = engine::Ref<CharacterGeneratorSVG>(generator);
    data->AddComponent<MemberEventController>();
    tuning.PlayerEventManager.ApplyTo(*data->AddComponent<PlayerEventManager>());
    ProgressTracker::CreateLongLived();
    // The run's district threats, persecuted people and hideouts die with the controller, so
    // a return to the main menu starts the next run clean.
    controller->districtController =
        engine::Ref<DistrictController>(data->AddComponent<DistrictController>());
    tuning.ArrestController.ApplyTo(*data->AddComponent<ArrestController>());
    tuning.HideoutController.ApplyTo(*data->AddComponent<HideoutController>());
    controller->groupStoryData = engine::Ref<GroupStory>(data->AddComponent<GroupStory>());
    FillChapterStartSets(*data->AddComponent<ChapterStartSets>());

    CreateLoadingSymbol(scene);
    ScreenAdaptation::CreateNotchHandling(scene);
    ScreenAdaptation::KeepChildrenClearOfNotch("GameMessageLogCanvas");
    engine::GameObject::Create("VOVER_Color", scene)->AddComponent<VOVER_Color>();
    engine::GameObject::Create("StartKessarGame", scene)->AddComponent<StartKessarGame>();
    // After the controller, so the index is read for the profile the controller names.
    engine::GameObject::Create("SaveGameSerialiser", scene)->AddComponent<SaveGameSerialiser>();
    // Only a demo build keeps the restarter; in any other it removes itself as it starts.
    engine::GameObject::Create("GameRestarter", scene)->AddComponent<GameRestarter>();
    ConsoleView::Ensure(scene);
    // The developer panel lives below the run; these reach up to it.
    QuitMenue::applySetsAndStartChapter = [](GameSystemData::Chapter chapter) {
        if (auto* sets = engine::FindObjectOfType<ChapterStartSets>(true))
            sets->ApplySetsAndStartChapter(chapter);
    };
    CheatSubMenue::newWeekPreparation = [] {
        if (DataController* run = DataController::instance.Get()) run->NewWeekPreparation();
    };
}
