#include "game/DataController.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "audio/AmbientManager.h"
#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "base/GameIO.h"
#include "base/VOVER_File.h"
#include "base/VOVER_Scene.h"
#include "citymap/DistrictController.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Canvas.h"
#include "game/AssetBundleManager.h"
#include "game/DataControllerLoadedTest.h"
#include "interface/IconManager.h"
#include "localisation/Localisation.h"
#include "members/CharacterGeneratorSVG.h"
#include "narrative/HistoricEventController.h"
#include "narrative/InkController.h"
#include "platform/AchivementManager.h"
#include "resolution/MissionDisruptionData.h"
#include "save/SaveGameSerialiser.h"
#include "ui/VOVER_OptionsMenue.h"

DataController::DataController() = default;

void DataController::Awake() {
    if (!engine::ClaimSingleton(instance, this, engine::SingletonPolicy::DestroyNewcomerObject))
        return;
    Provide(*this);
    CheckTuning();
    HistoricEventController::HistoricSceneEnded.Subscribe(this,
                                                          &DataController::AfterHistoricScene);
    InkController::HistoricStoryStarting.Subscribe(this, &DataController::QuietForHistoricStory);
    SubscribePersonMessages();
    SubscribeAchievementHooks();
    StartCoroutine(LoadingSequence());
    if (!gameObject().Parent()) engine::DontDestroyOnLoad(&gameObject());
    week = debugMode.startingWeek >= 2 ? debugMode.startingWeek : 1;
    allMemberData.assign(static_cast<size_t>(std::max(startMember, 0)), nullptr);
    gameObject().AddComponent<DataControllerLoadedTest>();
    VOVER_OptionsMenue::CheckPlayerPreferences();
    lastSaveGame = GameIO::GetString("LastSaveGame", VOVER_File::Save_Auto);
}

void DataController::CheckTuning() {
    auto replace = [](int& value, int fallback, const std::string& what) {
        engine::Log::Warning("DataController: " + what + " " + std::to_string(value) +
                             " cannot work, using " + std::to_string(fallback));
        value = fallback;
    };
    if (HeatThresholdGroup <= 0)
        replace(HeatThresholdGroup, kDefaultHeatThresholdGroup, "HeatThresholdGroup");
    if (HeatThresholdIndividual <= 0)
        replace(HeatThresholdIndividual, kDefaultHeatThresholdIndividual,
                "HeatThresholdIndividual");
    if (startMember < 1) replace(startMember, kDefaultStartMember, "startMember");
    if (maxMember < startMember)
        replace(maxMember, std::max(kDefaultMaxMember, startMember), "maxMember");
    if (finalTurn < startTurn) {
        engine::Log::Warning("DataController: finalTurn " + std::to_string(finalTurn) +
                             " comes before startTurn " + std::to_string(startTurn) + ", using " +
                             std::to_string(kDefaultStartTurn) + " to " +
                             std::to_string(kDefaultFinalTurn));
        startTurn = kDefaultStartTurn;
        finalTurn = kDefaultFinalTurn;
    }
}

void DataController::OnEnable() { engine::Log::Info("datacontroller has been enabled"); }

void DataController::Start() { SoundManager::Play(SoundManager::SFX::NewRound); }

void DataController::OnDestroy() {
    HistoricEventController::HistoricSceneEnded.Unsubscribe(this,
                                                            &DataController::AfterHistoricScene);
    InkController::HistoricStoryStarting.Unsubscribe(this, &DataController::QuietForHistoricStory);
    UnsubscribePersonMessages();
    IconManager::Clear();
    engine::ReleaseSingleton(instance, this);
    Withdraw();
}

const PortraitCatalogue* DataController::Portraits() const { return charGen.Get(); }

void DataController::AfterHistoricScene() {
    if (Chapter() == GameSystemData::Chapter::Chapter4 && week >= finalTurn) {
        // The run is over; a resistance run leaves no save to go back to.
        SaveGameSerialiser::DeleteLastSaveIfResistanceMode();
        AchivementManager::S_CheckDataController(*this);
        VOVER_Scene::Load(VOVER_Scene::Video_Outro);
        return;
    }
    // The story silenced the ambience; the music comes back with the next scene.
    AmbientManager::TurnAthmo_On();
    NewWeekPreparation();
}

void DataController::QuietForHistoricStory() {
    MusicManager::TurnMusic_Off();
    AmbientManager::TurnAthmo_Off();
}

DistrictController* DataController::Districts() const { return districtController.Get(); }

int DataController::DistrictThreatLevel(keys::DistrictKey district) const {
    DistrictController* districts = districtController.Get();
    return districts ? districts->GetDistrictThreatLevel(district) : 0;
}

engine::Routine DataController::LoadingSequence() {
    while (true) {
        AssetBundleManager* loader = AssetBundleManager::assetBundleManagerInstance.Get();
        if (loader && loader->AllDataTablesLoaded()) {
            Thread_LoadingData();
            co_return;
        }
        if (loader && loader->DataTablesFailed()) {
            loadFailed = true;
            engine::Log::Error(
                "Data\tThe data tables could not be loaded; the game cannot start.\n\t" +
                loader->DataTablesError());
            engine::Application::FailAndQuit(
                "The game's data could not be loaded, so it cannot start.\n" +
                loader->DataTablesError());
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void DataController::LoadData() { Thread_LoadingData(); }

void DataController::Thread_LoadingData() {
    fullyLoaded = false;
    LoadDateData(gameSystemData.gameChapter);
    ReadItemTable();
    allActionData = Load_ActionData();
    MissionDisruptionData::LoadDisruptionData();
    LoadStatementData();
    LoadQuirkData();
    if (Localisation* localisation = Localisation::instance.Get())
        localisation->SetAfterDataLoadFinished();
    fullyLoaded = true;
}

void DataController::SetPlayer(MemberRef player) {
    if (allMemberData.empty())
        allMemberData.push_back(std::move(player));
    else
        allMemberData[0] = std::move(player);
}

std::vector<DataController::MemberRef> DataController::ActiveMember() const {
    std::vector<MemberRef> active;
    for (const auto& member : allMemberData)
        if (member && member->IsMemberActive()) active.push_back(member);
    return active;
}

void DataController::SetFirstAsFounder() {
    MemberRef player = Player();
    if (!player) {
        engine::Log::Warning("Data\tSetFirstAsFounder without a player character\n");
        return;
    }
    player->isPlayerCharacter = true;
    player->characterQuirk = keys::QuirkKey::You;
    if (GroupSize() < 2 || !allMemberData[1])
        gameSystemData.groupName = player->lastName + "-Gruppe";
    else
        gameSystemData.groupName = player->lastName + "-" + allMemberData[1]->lastName + "-Gruppe";
}

engine::Canvas* DataController::Canvas() {
    if (!canvas_) {
        std::vector<engine::Canvas*> canvases =
            gameObject().GetComponentsInChildren<engine::Canvas>(true);
        if (!canvases.empty()) canvas_ = engine::Ref<engine::Canvas>(canvases.front());
    }
    return canvas_.Get();
}
