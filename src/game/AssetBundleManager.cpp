#include "game/AssetBundleManager.h"

#include <vector>

#include "base/BundleSource.h"
#include "base/CSVHelper.h"
#include "base/GameIO.h"
#include "base/VOVER_Const.h"
#include "base/VOVER_File.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "game/DataController.h"
#include "platform/AchivementManager.h"

void AssetBundleManager::Awake() {
    if (!engine::ClaimSingleton(assetBundleManagerInstance, this,
                                engine::SingletonPolicy::DestroyNewcomerObject))
        return;
    Provide(*this);
    if (!gameObject().Parent()) engine::DontDestroyOnLoad(&gameObject());
    StartCoroutine(LoadDataTables());
    VOVER_File::DIR_Application_DataPath = GameIO::DataPath();
}

void AssetBundleManager::OnDestroy() {
    engine::ReleaseSingleton(assetBundleManagerInstance, this);
    Withdraw();
}

engine::Routine AssetBundleManager::LoadDataTables() {
    LoadedDataObjects.clear();
    std::string path =
        GameIO::StreamingAssetsPath() + "/" + std::string(VOVER_File::AssetBundle_DataTables);
    auto load = BundleSource::OpenAsync(path);
    co_await load;
    // A bundle that opens but holds nothing is as unusable as one that does not open: a run
    // started on it would have no actions, items or dates.
    const bool empty = load->result().ok && load->result().texts.empty();
    if (!load->result().ok || empty) {
        dataTablesFailed_ = true;
        dataTablesError_ = empty ? std::string("the bundle holds no tables") : load->result().error;
        engine::Log::Error("Data\tCould not open the data bundle " + path + "\n\t" +
                           dataTablesError_);
        co_return;
    }
    if (std::string problem = RequiredTablesProblem(load->result().texts, false);
        !problem.empty()) {
        dataTablesFailed_ = true;
        dataTablesError_ = std::move(problem);
        engine::Log::Error("Data\tThe data bundle " + path + " cannot carry a run\n\t" +
                           dataTablesError_);
        co_return;
    }
    for (const auto& [name, text] : load->result().texts) LoadedDataObjects[name] = text;
    DataTablesComplete();
}

std::string AssetBundleManager::RequiredTablesProblem(
    const std::map<std::string, std::string>& texts, bool absentToo) {
    struct Required {
        std::string file;
        std::string_view separator;
        std::string_view keyColumn;
    };
    std::vector<Required> required = {{std::string(VOVER_File::Data_Items), ",", "ItemKey"}};
    for (GameSystemData::Chapter chapter : engine::Enum<GameSystemData::Chapter>::Values()) {
        required.push_back({VOVER_File::Data_Action(chapter), ",", "ActionName"});
        required.push_back({VOVER_File::Data_Dates(chapter), "\t", VOVER_Const::DATE_TurnAndKey});
    }
    for (const Required& table : required) {
        auto found = texts.find(VOVER_File::RemovePathAndEnding(table.file));
        if (found == texts.end()) {
            if (absentToo) return table.file + " is missing";
            continue;
        }
        const CSVHelper read = CSVHelper::CreateFromString(found->second, table.separator);
        if (!read.Contains(table.keyColumn))
            return table.file + " has no column " + std::string(table.keyColumn);
        if (read.Length() == 0) return table.file + " holds no rows";
    }
    return {};
}

void AssetBundleManager::DataTablesComplete() {
    if (DataController* controller = DataController::instance.Get()) controller->LoadData();
    DataTablesLoaded = true;
    if (AchivementManager* achievements = AchivementManager::instance.Get())
        achievements->InitAchivements();
}

void AssetBundleManager::RequestDataTables() {
    if (!DataTablesLoaded) return;
    if (DataController* controller = DataController::instance.Get()) controller->LoadData();
}

std::string AssetBundleManager::GetContentOfFile_Data(std::string_view FileName) const {
    auto it = LoadedDataObjects.find(FileName);
    return it == LoadedDataObjects.end() ? std::string() : it->second;
}

std::string AssetBundleManager::GetContentOfFile_Loca(std::string_view FileName) const {
    auto it = LoadedLanguageObjects.find(FileName);
    return it == LoadedLanguageObjects.end() ? std::string() : it->second;
}

std::string AssetBundleManager::LocaTable(std::string_view fileName,
                                          Localisation::Language language) const {
    return GetContentOfFile_Loca(
        VOVER_File::RemovePathAndEnding(VOVER_File::WithLanguage(fileName, language)));
}

void AssetBundleManager::StoreLanguage(const std::map<std::string, std::string>& texts) {
    LoadedLanguageObjects.clear();
    for (const auto& [name, text] : texts) LoadedLanguageObjects[name] = text;
    languageBundleOpen_ = true;
}

bool AssetBundleManager::LoadLanguageAssetBundle(Localisation::Language neededLanguage) {
    ++languageRequest_;
    languageBundleOpen_ = false;
    LoadedLanguageObjects.clear();
    std::string path = LanguageBundlePath(neededLanguage);
    BundleSource::Result result = BundleSource::Current()->Open(path);
    if (!result.ok) {
        engine::Log::Error("Loca\tCould not open the language bundle " + path + "\n\t" +
                           result.error);
        return false;
    }
    StoreLanguage(result.texts);
    return true;
}

engine::Routine AssetBundleManager::LoadLanguageAssetBundleAsync(
    Localisation::Language neededLangage, bool CalledFromAwake) {
    engine::Log::Info("Called");
    const int request = ++languageRequest_;
    std::string path = LanguageBundlePath(neededLangage);
    auto load = BundleSource::OpenAsync(path);
    co_await load;
    const bool overtaken = request != languageRequest_;
    // The start still finishes when a change overtook its load; the newer load brings the texts.
    if (overtaken && !CalledFromAwake) co_return;
    if (overtaken) {
        engine::Log::Info("Loca\tThe start's language bundle was overtaken by a change.\n");
    } else if (load->result().ok) {
        StoreLanguage(load->result().texts);
    } else {
        languageBundleOpen_ = false;
        LoadedLanguageObjects.clear();
        engine::Log::Error("Loca\tCould not open the language bundle " + path + "\n\t" +
                           load->result().error);
    }
    Localisation* localisation = Localisation::instance.Get();
    if (!localisation) co_return;
    if (CalledFromAwake) {
        localisation->ContinueAwake();
        engine::Log::Info(std::string("Loca\tLanguage bundle done: ") +
                          (load->IsDone() ? "True" : "False"));
    } else {
        localisation->ContinueChangingLanguage();
    }
}
