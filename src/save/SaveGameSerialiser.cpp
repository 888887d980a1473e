#include "save/SaveGameSerialiser.h"

#include "base/GameIO.h"
#include "base/LoadingSymbol.h"
#include "base/RunState.h"
#include "base/VOVER_Scene.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Yaml.h"
#include "platform/PlatformManagerBase.h"
#include "save/SaveFileCheck.h"

namespace {

const GameSystemData* RunningGame() {
    RunState* controller = RunState::Current();
    return controller ? &controller->gameSystemData : nullptr;
}

}  // namespace

// A save on its way to the disk: made on the main thread, written on the writer thread, and
// taken back by the main thread when the file is durable.
struct SaveGameSerialiser::WrittenSave {
    SaveGame record;
    std::string text;
    std::string name;
    int profileID = 0;
    FileWriter write;
    engine::IoResult written;
};

void SaveGameSerialiser::Awake() {
    if (!engine::ClaimSingleton(instance, this, engine::SingletonPolicy::DestroyNewcomerObject))
        return;
    if (!gameObject().Parent()) engine::DontDestroyOnLoad(&gameObject());
    writer_ = std::make_unique<Vexa::BackgroundWorker>();
    quitting_ = engine::Application::quitting.Subscribe(this, [this] {
        // The saves still being written come first, and the index written last holds them.
        WaitForPendingWrites();
        SaveHeaderFile();
        WaitForPendingWrites();
        GameIO::Save();
    });
    // Whatever comes after a scene goes (the menu's Continue, the load menu, the next chapter)
    // reads the saves as the player made them, the newest one included.
    leavingScene_ = engine::SceneManager::sceneUnloaded.Subscribe(
        this, [this](engine::Scene) { WaitForPendingWrites(); });
    ReadHeaderFile();
}

void SaveGameSerialiser::Start() {
    if (PlatformManagerBase* platform = PlatformManagerBase::Instance.Get())
        platform->InitCloudSave();
}

void SaveGameSerialiser::Update() {
    // A save's follow-up always comes one frame after the save, its write done during the rest of
    // that frame: what the follow-up sets off (the log's note and its sound among them) then
    // happens on the same frame however long the disk took, and a seeded game plays alike.
    if (writer_) writer_->Wait();
}

void SaveGameSerialiser::OnDestroy() {
    // A save handed to the writer is never dropped half way, whatever ends the program.
    WaitForPendingWrites();
    engine::Application::quitting.Unsubscribe(quitting_);
    engine::SceneManager::sceneUnloaded.Unsubscribe(leavingScene_);
    engine::ReleaseSingleton(instance, this);
}

void SaveGameSerialiser::StoreSettings() {
    // Behind the save's own file on the writer, so the name is stored only once it is durable.
    std::optional<engine::PlayerPrefs::Snapshot> settings = engine::PlayerPrefs::TakeSnapshot();
    if (!settings) return;
    if (!writer_) {
        engine::PlayerPrefs::WriteSnapshot(*settings);
        return;
    }
    writer_->Post([settings = std::move(*settings)] {
        engine::PlayerPrefs::WriteSnapshot(settings);
        return Vexa::BackgroundWorker::MainThreadPart();
    });
}

bool SaveGameSerialiser::WaitForPendingWrites() {
    // From inside what follows a save, waiting would run the next save's part before this
    // one's end; the saves after it are finished by whoever waits next.
    const int failedBefore = failedWrites_;
    if (writer_ && finishing_ == 0) writer_->Wait();
    return failedWrites_ == failedBefore;
}

bool SaveGameSerialiser::Save(SavePoint savepoint) {
    RunState* controller = RunState::Current();
    if (!controller) {
        engine::Log::Error("Save\tNo central controller to save.\n");
        return false;
    }
    auto save = std::make_shared<WrittenSave>();
    save->record.savePoint = savepoint;
    save->record.Serialise();
    if (engine::IoResult written = engine::Yaml::Write(save->record, save->text); !written) {
        engine::Log::Error("Save\tThe save could not be written: " + written.error + "\n");
        return false;
    }
    SaveFileCheck::Seal(save->text);
    save->name = UniqueSaveFileName(save->record);
    if (save->name.empty()) {
        engine::Log::Error(
            "Save\tNo free name for a save of this minute; the older saves are kept.\n");
        SaveFailed.Raise();
        return false;
    }
    save->profileID = controller->ProfileID();
    save->write = writeFile;
    if (!writer_) {
        save->written = WriteSaveFile(save->profileID, save->name, save->text, save->write);
        SaveWritten(*save);
        return static_cast<bool>(save->written);
    }
    writer_->Post([this, save] {
        save->written = WriteSaveFile(save->profileID, save->name, save->text, save->write);
        return [this, save] { SaveWritten(*save); };
    });
    return true;
}

void SaveGameSerialiser::SaveWritten(WrittenSave& save) {
    ++finishing_;
    FinishSave(save);
    --finishing_;
}

void SaveGameSerialiser::FinishSave(WrittenSave& save) {
    const std::string& name = save.name;
    if (!save.written) {
        engine::Log::Error("Save\t" + name + " could not be written; the older saves are kept.\n");
        ++failedWrites_;
        SaveFailed.Raise();
        return;
    }
    if (PlatformManagerBase* platform = PlatformManagerBase::Instance.Get())
        platform->UploadCloudSave(name,
                                  std::vector<unsigned char>(save.text.begin(), save.text.end()));
    gameSave = std::move(save.record);
    stream = std::move(save.text);
    DeleteLastSave(name);
    // Stored at once: after a crash the retention rule may already have deleted the save the
    // settings named before.
    if (RunState* controller = RunState::Current())
        controller->SetLastSaveGame(name);
    else
        GameIO::SetString("LastSaveGame", name);
    StoreSettings();
    engine::Log::Info("Save\tGame saved as " + name + "\n");
    Prune(name);
    AddSaveGameToList(&gameSave, name, true);
    Saved.Raise();
}

bool SaveGameSerialiser::SaveAfterWeekOpeningEvents() {
    if (loadingState != SavePoint::Done) {
        loadingState = SavePoint::Done;
        return false;
    }
    return Save(SavePoint::AfterWeekOpeningEvents);
}

void SaveGameSerialiser::Prune(const std::string& newName) {
    const std::size_t first = newName.find('_');
    const std::size_t second = first == std::string::npos ? first : newName.find('_', first + 1);
    const std::string datePart =
        second == std::string::npos ? std::string() : newName.substr(first + 1, second - first - 1);
    const GameSystemData& game = gameSave.dataControllerSerialisation.gameSystemData;
    std::vector<std::string> marked;
    for (const SaveGameHeader& entry : SaveGames()) {
        if (entry.GroupName != game.groupName || entry.GameMode != game.gameMode) continue;
        for (const std::string& name : entry.saveGameName) {
            if (name == newName || !IsPlainFileName(name)) continue;
            // A file that cannot be read is kept, whatever its name says.
            std::optional<SaveGame> older = PreLoad(name);
            if (!older) continue;
            if ((!datePart.empty() && name.find(datePart) != std::string::npos) ||
                older->dataControllerSerialisation.week != 1)
                marked.push_back(name);
        }
        break;
    }
    engine::Log::Info("Dublicate Count: " + std::to_string(marked.size()));
    for (const std::string& name : marked) DeleteSaveGameWithHeaderEntry(name, game.groupName);
}

void SaveGameSerialiser::DeleteLastSaveIfResistanceMode() {
    // The run's newest save may still be on its way; it is the one to go.
    if (SaveGameSerialiser* serialiser = instance.Get()) serialiser->WaitForPendingWrites();
    DeleteLastSave({});
}

void SaveGameSerialiser::DeleteLastSave(std::string_view justWritten) {
    loadingState = SavePoint::Done;
    RunState* controller = RunState::Current();
    const GameSystemData* game = RunningGame();
    if (!controller || !game) return;
    const std::string name = controller->LastSaveGame();
    if (name == justWritten || !IsPlainFileName(name) || !SaveExists(CurrentProfile(), name))
        return;
    std::optional<SaveGame> previous = PreLoad(name);
    if (!previous) return;
    const GameSystemData& saved = previous->dataControllerSerialisation.gameSystemData;
    if (saved.groupName != game->groupName || saved.gameMode != game->gameMode) return;
    if (saved.gameMode == GameSystemData::GameMode::Resistance) {
        engine::Log::Info("Save\tDeleting " + name + ", a resistance mode save.\n");
        DeleteSave(name);
    } else if (previous->dataControllerSerialisation.week != 1) {
        engine::Log::Info("Save\tDeleting " + name + ", Not Week 1.\n");
        DeleteSaveGameWithHeaderEntry(name, game->groupName);
    }
}

bool SaveGameSerialiser::Load(std::string_view fileName) {
    // A save still being written is finished first: it may be the very file asked for, and
    // what follows it must not land on the run being loaded.
    WaitForPendingWrites();
    LoadingSymbol::Show(true);
    std::string text;
    SaveGame loaded;
    if (engine::IoResult read = ReadSave(fileName, loaded, text); !read) {
        LoadFailed(fileName, read.error);
        return false;
    }
    RunState* controller = RunState::Current();
    if (!controller) {
        LoadFailed(fileName, "no central controller to load into");
        return false;
    }
    stream = std::move(text);
    gameSave = std::move(loaded);
    const GameSystemData::Chapter chapter =
        gameSave.dataControllerSerialisation.gameSystemData.gameChapter;
    if (chapter != controller->Chapter()) {
        // The chapter is prepared, and its tables read, before the rows take their saved state.
        controller->PrepareChapter(chapter);
        controller->LoadData();
    }
    lonelySouls.clear();
    gameSave.Deserialise();
    for (const std::shared_ptr<MemberData>& person : lonelySouls) {
        std::shared_ptr<MemberData> spouse;
        if (MemberData::FindByID(person->spouseID, spouse)) person->spouse = spouse;
    }
    lonelySouls.clear();
    loadingState = gameSave.savePoint;
    if (loadingState == SavePoint::Done) LoadingSymbol::Show(false);
    Resume();
    controller->SetLastSaveGame(std::string(fileName));
    return true;
}

void SaveGameSerialiser::Resume() {
    if (loadingState == SavePoint::AfterWeekOpeningEvents) {
        Resuming.Raise();
        VOVER_Scene::Load(VOVER_Scene::Game_CurrentChapter());
    } else if (loadingState == SavePoint::EndOfChapter) {
        Resuming.Raise();
        if (startNextChapter)
            startNextChapter();
        else
            RunState::StartNextChapter();
        loadingState = SavePoint::Done;
    }
}

void SaveGameSerialiser::LoadFailed(std::string_view fileName, std::string_view error) {
    LoadingSymbol::Show(false);
    engine::Log::Error(error);
    engine::Log::Warning("Save\tSavegame couldn't be loaded!\n\t" + std::string(error));
    engine::Log::Warning(kUnusable);
    loadingState = SavePoint::Done;
    RunState* controller = RunState::Current();
    const std::string last =
        controller ? controller->LastSaveGame() : GameIO::GetString("LastSaveGame");
    if (last == fileName) {
        if (controller)
            controller->SetLastSaveGame("NONE");
        else
            GameIO::SetString("LastSaveGame", "NONE");
        GameIO::Save();
    }
    Refused.Raise(fileName);
    // What was applied so far dies with this controller; "Persistent" brings a fresh one.
    if (controller) engine::Destroy(&controller->RunObject());
    if (engine::SceneManager::IsRegistered("Persistent"))
        engine::SceneManager::LoadScene("Persistent");
}
