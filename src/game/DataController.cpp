#include "game/DataController.h"

#include <cctype>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "game/GameIO.h"
#include "game/AssetBundleManager.h"
#include "game/DataControllerLoadedTest.h"
#include "game/VOVER_File.h"
#include "localisation/Localisation.h"
#include "resolution/MissionDisruptionData.h"
#include "ui/VOVER_OptionsMenue.h"

DataController::DataController() = default;

void DataController::Awake() {
    if (!engine::ClaimSingleton(instance, this, engine::SingletonPolicy::DestroyNewcomerObject)) return;
    StartCoroutine(LoadingSequence());
    if (!gameObject().Parent()) engine::DontDestroyOnLoad(&gameObject());
    week = debugMode.startingWeek >= 2 ? debugMode.startingWeek : 1;
    allMemberData.assign(static_cast<size_t>(std::max(startMember, 0)), nullptr);
    gameObject().AddComponent<DataControllerLoadedTest>();
    VOVER_OptionsMenue::CheckPlayerPreferences();
    lastSaveGame = GameIO::GetString("LastSaveGame", VOVER_File::Save_Auto);
}

void DataController::OnEnable() { engine::Log::Info("datacontroller has been enabled"); }

void DataController::OnDestroy() { engine::ReleaseSingleton(instance, this); }

engine::Routine DataController::LoadingSequence() {
    while (true) {
        AssetBundleManager* loader = AssetBundleManager::assetBundleManagerInstance.Get();
        if (loader && loader->AllDataTablesLoaded()) {
            Thread_LoadingData();
            co_return;
        }
        if (loader && loader->DataTablesFailed()) {
            loadFailed = true;
            engine::Log::Error("Data\tThe data tables could not be loaded; the game cannot start.\n\t" +
                               loader->DataTablesError());
            engine::Application::FailAndQuit("The game's data could not be loaded, so it cannot start.\n" +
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
    if (Localisation* localisation = Localisation::instance.Get()) localisation->SetAfterDataLoadFinished();
    fullyLoaded = true;
}

void DataController::SetPlayer(MemberRef player) {
    if (allMemberData.empty()) allMemberData.push_back(std::move(player));
    else allMemberData[0] = std::move(player);
}

int DataController::Support() {
    DataController* controller = instance.Get();
    return controller ? controller->gameSystemData.Supporter() : 0;
}

std::vector<DataController::MemberRef> DataController::ActiveMember() const {
    std::vector<MemberRef> active;
    for (const auto& member : allMemberData)
        if (member && member->IsMemberActive()) active.push_back(member);
    return active;
}

void DataController::SetProfileID(int value) {
    profileID = value;
    GameIO::SetInt("Option_CurrentProfileID", value);
}

void DataController::SetLastSaveGame(std::string value) {
    lastSaveGame = std::move(value);
    GameIO::SetString("LastSaveGame", lastSaveGame);
}

void DataController::SetFirstAsFounder() {
    MemberRef player = Player();
    if (!player) {
        engine::Log::Warning("Data\tSetFirstAsFounder without a player character\n");
        return;
    }
    player->isPlayerCharacter = true;
    player->characterQuirk = keys::QuirkKey::You;
    if (GroupSize() < 2 || !allMemberData[1]) gameSystemData.groupName = player->lastName + "-Gruppe";
    else gameSystemData.groupName = player->lastName + "-" + allMemberData[1]->lastName + "-Gruppe";
}

std::string DataController::ProcessCSVString(std::string_view inputString) {
    std::string out;
    out.reserve(inputString.size());
    for (size_t i = 0; i < inputString.size(); ++i) {
        if (inputString[i] == '\\' && i + 1 < inputString.size() && inputString[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += inputString[i];
        }
    }
    size_t first = 0;
    while (first < out.size() && std::isspace(static_cast<unsigned char>(out[first]))) ++first;
    size_t last = out.size();
    while (last > first && std::isspace(static_cast<unsigned char>(out[last - 1]))) --last;
    return out.substr(first, last - first);
}
