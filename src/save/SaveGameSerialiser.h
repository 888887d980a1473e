#pragma once

#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/MemberData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/io/IoResult.h"
#include "platform/BackgroundWorker.h"
#include "save/SaveGame.h"
#include "save/SaveGameHeaders.h"

// Writes the running game to save files, keeps each group's older saves in check, reads a
// save back and resumes it, and keeps the save index "header.yaml". One per program, on an
// object that survives scene loads.
class SaveGameSerialiser : public engine::Behaviour {
public:
    using SavePoint = SaveGame::SavePoint;
    using Clock = std::chrono::system_clock;

    static constexpr int SAVE_SLOT_COUNT = 4;
    static constexpr std::string_view kUnusable = "Savegame unusable";
    // Far above any real save or index; a larger file is not ours and is not read at all.
    static constexpr std::size_t kMaxSaveBytes = 8u << 20;
    static constexpr std::size_t kMaxHeaderBytes = 4u << 20;
    static constexpr std::size_t kMaxGroupNameBytes = 1024;

    static inline SavePoint loadingState = SavePoint::Done;
    static inline engine::Ref<SaveGameSerialiser> instance;
    // A loaded save is about to resume play; the message log shows again.
    static inline engine::StaticEvent<> Resuming;
    // What the player hears of: a save written, a save that could not be written, a save
    // refused on loading (its file name). The message log and the menus listen.
    static inline engine::StaticEvent<> Saved;
    static inline engine::StaticEvent<> SaveFailed;
    static inline engine::StaticEvent<std::string_view> Refused;
    // Persons of the save being applied whose spouse is still to be linked.
    static inline std::vector<std::shared_ptr<MemberData>> lonelySouls;

    using FileWriter =
        std::function<engine::IoResult(const std::string& path, std::string_view bytes)>;
    // Where the files go; empty means the engine's atomic write. Tests put a failing one here.
    // A save takes the one set when it is made to its writer thread.
    static inline FileWriter writeFile;
    // The device's local time for save names; empty means the real clock.
    static inline std::function<std::tm()> localTime;
    // Replaces the start of the next chapter when an end-of-chapter save resumes (tests watch it).
    static inline std::function<void()> startNextChapter;

    SaveGameHeaders innerSaveGame;
    // Groups none of whose files can be read, as the last rebuild found them: the load menu
    // shows them as damaged so they can be deleted. Named by the index before the rebuild.
    std::vector<SaveGameHeader> unusableSaves;
    bool SaveGamesAdded = false;
    SaveGame gameSave;
    std::string stream;

    std::vector<SaveGameHeader>& SaveGames() { return innerSaveGame.entries; }
    void SetSaveGames(std::vector<SaveGameHeader> entries) {
        innerSaveGame.entries = std::move(entries);
    }

    // Makes the save and hands its file to the writer thread; false when no save could be made.
    // Everything that must wait for the file to be durable (deleting the previous save,
    // "LastSaveGame", pruning, the index, Saved or SaveFailed) follows on the main thread in a
    // later frame. Saves made while one is being written are written after it, in order.
    bool Save(SavePoint savepoint);
    // Blocks until every save and index handed to the writer is on disk and what follows each
    // has run; false when one of the saves it saw to their end could not be written.
    bool WaitForPendingWrites();
    bool HasPendingWrites() const { return writer_ && writer_->Pending() > 0; }
    // The headquarters' save after the week's opening events: right after a load the week's
    // save is skipped once instead.
    bool SaveAfterWeekOpeningEvents();
    bool Load(std::string_view fileName);
    static std::optional<SaveGame> PreLoad(std::string_view fileName);
    // Reads and checks a save of the current profile whole (size, check line, YAML, that an
    // older file without the line is complete, person ids); the error says why it was refused.
    // A refused file is left where it is.
    static engine::IoResult ReadSave(std::string_view fileName, SaveGame& save, std::string& text);
    static engine::IoResult ParseSave(std::string_view fileName, std::string_view text,
                                      SaveGame& save);
    // Continue's save: the stored last save, or when that file is gone, the newest readable save
    // of the most recently saved group in the index; empty when there is none.
    std::string ContinueFileName();

    static bool ReadStreamFromFile(int profileID, std::string_view fileName, std::string& result);
    static bool WriteStreamToFile(int profileID, std::string_view fileName, std::string_view bytes);
    static bool SaveExists(int profileID, std::string_view fileName);
    static std::string SlotFolderPath(int profileID);
    static std::optional<Clock::time_point> LastSaved(int profileID);
    static void DeleteSave(std::string_view fileName);
    static void DeleteSaveGameWithHeaderEntry(std::string_view filename,
                                              std::string_view groupName);
    static void DeleteLastSaveIfResistanceMode();
    static void DeleateAllSaves();
    static void LoadFinished() { loadingState = SavePoint::Done; }

    // Only a plain name of a file inside the save folder may become a path.
    static bool IsPlainFileName(std::string_view name);
    static int CurrentProfile();
    // "autosave_<yyyymmdd>_<yyMMddHHmm>.yaml" for the current week and the device's time.
    static std::string NewSaveFileName();
    // NewSaveFileName, or when another run's (or an unreadable) file has that name, the first
    // free "autosave_<yyyymmdd>_<yyMMddHHmm>_<n>.yaml"; empty when none is free.
    static std::string UniqueSaveFileName(const SaveGame& save);
    // Orders save files by creation stamp; a suffixed name comes right after its plain one.
    static std::string SortKey(std::string_view path);

    // The save index (SaveGameHeaderIndex.cpp).
    void ReadHeaderFile();
    void SaveHeaderFile();
    void AddSaveGameToList(const SaveGame* saveGame, std::string_view fileName, bool putOnTop);
    bool CheckSaveGameHeader();
    void GetSaveGamesData();
    // The current profile's save files ending in `extension`, newest first.
    static void GetSaveGames(std::vector<std::string>& fileNames,
                             std::string_view extension = ".yaml");
    void CheckSaveGameIdentifier();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void DeleteLastSave(std::string_view justWritten);
    static engine::IoResult ReadSaveText(std::string_view fileName, std::string& text);
    void LoadFailed(std::string_view fileName, std::string_view error);
    struct WrittenSave;
    void SaveWritten(WrittenSave& save);
    void FinishSave(WrittenSave& save);
    // The stored settings, "LastSaveGame" among them, written after what the writer holds.
    void StoreSettings();
    // The save folder's part of WriteStreamToFile, safe on the writer thread.
    static engine::IoResult WriteSaveFile(int profileID, std::string_view fileName,
                                          std::string_view bytes, const FileWriter& write);
    void Prune(const std::string& newName);
    void Resume();

    engine::SubscriptionId quitting_ = 0;
    engine::SubscriptionId leavingScene_ = 0;
    // Above zero while what follows a written save runs.
    int finishing_ = 0;
    // False until the index was read or rebuilt once (there is none before a save folder).
    bool hasIndex_ = false;
    bool rebuilding_ = false;
    // Saves whose file could not be written, so far.
    int failedWrites_ = 0;
    std::unique_ptr<Vexa::BackgroundWorker> writer_;
};
