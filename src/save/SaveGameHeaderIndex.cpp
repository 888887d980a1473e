#include <algorithm>
#include <map>
#include <set>

#include "base/VOVER_File.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/Yaml.h"
#include "save/SaveFileCheck.h"
#include "save/SaveGameSerialiser.h"

namespace {

std::string HeaderPath() {
    return VOVER_File::DIR_SaveGames() + std::string(VOVER_File::Save_Header);
}

}  // namespace

void SaveGameSerialiser::GetSaveGames(std::vector<std::string>& fileNames,
                                      std::string_view extension) {
    fileNames.clear();
    const std::string folder = SlotFolderPath(CurrentProfile());
    if (!engine::Files::DirectoryExists(folder)) return;
    // The creation stamp after the last '_' orders the files; a taken key gets '+' until it
    // is free, so of two equal stamps the one listed later counts as newer.
    std::map<std::string, std::string> byKey;
    for (const std::string& path : engine::Files::ListFiles(folder, std::string(extension))) {
        std::string name = path.substr(path.rfind('/') + 1);
        if (!IsPlainFileName(name)) continue;
        std::string key = SortKey(path);
        while (byKey.contains(key)) key += "+";
        byKey.emplace(std::move(key), std::move(name));
    }
    for (auto it = byKey.rbegin(); it != byKey.rend(); ++it) fileNames.push_back(it->second);
}

void SaveGameSerialiser::ReadHeaderFile() {
    const std::string path = HeaderPath();
    if (engine::Files::DirectoryExists(VOVER_File::DIR_SaveGames()) &&
        engine::Files::Exists(path)) {
        SaveGameHeaders read;
        std::optional<std::string> text;
        if (engine::Files::Size(path).value_or(0) > kMaxHeaderBytes)
            engine::Log::Warning("Save\t" + std::string(VOVER_File::Save_Header) +
                                 " is larger than an index can be; it is rebuilt.");
        else
            text = engine::Files::ReadText(path);
        if (text) {
            if (engine::IoResult parsed = engine::Yaml::Read(*text, read); !parsed) {
                engine::Log::Warning("Save\t" + std::string(VOVER_File::Save_Header) +
                                     " is unreadable: " + parsed.error);
                read = {};
            }
        }
        innerSaveGame = std::move(read);
        hasIndex_ = true;
        if (!SaveGames().empty() && CheckSaveGameHeader()) {
            CheckSaveGameIdentifier();
            return;
        }
        engine::Log::Warning("Save Game header is empty, reread save game header");
    }
    GetSaveGamesData();
    CheckSaveGameIdentifier();
}

void SaveGameSerialiser::SaveHeaderFile() {
    if (!engine::Files::DirectoryExists(VOVER_File::DIR_SaveGames())) return;
    // Damaged groups stay listed, so the next start still knows whose files they were.
    SaveGameHeaders written = innerSaveGame;
    written.entries.insert(written.entries.end(), unusableSaves.begin(), unusableSaves.end());
    std::string text;
    if (!engine::Yaml::Write(written, text) || text.empty()) return;
    // After the saves already handed to the writer, so the file never names one that is not
    // on disk yet.
    if (!writer_) {
        engine::Files::WriteAtomic(HeaderPath(), text);
        return;
    }
    writer_->Post([path = HeaderPath(), text = std::move(text)] {
        engine::Files::WriteAtomic(path, text);
        return Vexa::BackgroundWorker::MainThreadPart();
    });
}

void SaveGameSerialiser::AddSaveGameToList(const SaveGame* saveGame, std::string_view fileName,
                                           bool putOnTop) {
    if (!saveGame) return;
    const GameSystemData& game = saveGame->dataControllerSerialisation.gameSystemData;
    auto& entries = SaveGames();
    auto entry = std::find_if(entries.begin(), entries.end(), [&](const SaveGameHeader& e) {
        return e.GroupName == game.groupName && e.GameMode == game.gameMode;
    });
    const std::string name(fileName);
    if (entry != entries.end()) {
        auto& names = entry->saveGameName;
        auto listed = std::find(names.begin(), names.end(), name);
        if (entry->GameMode == GameSystemData::GameMode::Resistance) {
            if (putOnTop)
                names = {name};
            else if (names.empty())
                names.push_back(name);
        } else if (listed == names.end()) {
            if (putOnTop)
                names.insert(names.begin(), name);
            else
                names.push_back(name);
        } else if (putOnTop) {
            // The same name written again is the newest file, so it leads the list.
            std::rotate(names.begin(), listed, listed + 1);
        }
        if (putOnTop) std::rotate(entries.begin(), entry, entry + 1);
        return;
    }
    SaveGameHeader fresh;
    fresh.GroupName = game.groupName;
    fresh.GameMode = game.gameMode;
    fresh.saveGameName = {name};
    fresh.saveIdentifier = game.GameIdentifier;
    if (putOnTop)
        entries.insert(entries.begin(), std::move(fresh));
    else
        entries.push_back(std::move(fresh));
    if (!rebuilding_) SaveHeaderFile();
}

bool SaveGameSerialiser::CheckSaveGameHeader() {
    std::vector<std::string> files;
    GetSaveGames(files);
    std::multiset<std::string> listed;
    for (const SaveGameHeader& entry : SaveGames())
        for (const std::string& name : entry.saveGameName) listed.insert(name);
    engine::Log::Info("Save\tIndexed saves: " + std::to_string(listed.size()) +
                      ", save files: " + std::to_string(files.size()));
    // Equal counts are not enough: a file deleted by hand and another one added keep the count.
    return listed == std::multiset<std::string>(files.begin(), files.end());
}

void SaveGameSerialiser::GetSaveGamesData() {
    if (!engine::Files::DirectoryExists(VOVER_File::DIR_SaveGames())) return;
    std::vector<std::string> files;
    GetSaveGames(files);
    const std::vector<SaveGameHeader> before = std::move(SaveGames());
    SaveGames().clear();
    unusableSaves.clear();
    hasIndex_ = true;
    // One write of the whole index at the end: a write per new group made a rebuild of
    // thousands of saves take minutes.
    rebuilding_ = true;
    bool madeEntries = false;
    for (const std::string& name : files) {
        if (std::optional<SaveGame> save = PreLoad(name)) {
            const std::size_t entries = SaveGames().size();
            AddSaveGameToList(&*save, name, false);
            madeEntries = madeEntries || SaveGames().size() != entries;
            continue;
        }
        SaveGameHeader owner;
        for (const SaveGameHeader& entry : before)
            if (std::find(entry.saveGameName.begin(), entry.saveGameName.end(), name) !=
                entry.saveGameName.end()) {
                owner = entry;
                break;
            }
        auto known = std::find_if(unusableSaves.begin(), unusableSaves.end(), [&](const auto& e) {
            return e.GroupName == owner.GroupName && e.GameMode == owner.GameMode;
        });
        if (known == unusableSaves.end()) {
            owner.saveGameName.clear();
            known = unusableSaves.insert(unusableSaves.end(), owner);
        }
        known->saveGameName.push_back(name);
    }
    rebuilding_ = false;
    std::erase_if(unusableSaves, [&](const SaveGameHeader& damaged) {
        return std::any_of(SaveGames().begin(), SaveGames().end(), [&](const SaveGameHeader& e) {
            return e.GroupName == damaged.GroupName && e.GameMode == damaged.GameMode;
        });
    });
    if (madeEntries) SaveHeaderFile();
}

void SaveGameSerialiser::CheckSaveGameIdentifier() {
    if (!hasIndex_) {
        // Only the very first start, before any save folder exists, gets here; that is no error.
        engine::Log::Info("SaveGameHeader is null");
        hasIndex_ = true;
        SaveGames().clear();
        return;
    }
    for (SaveGameHeader& entry : SaveGames()) {
        if (entry.saveIdentifier != 0) continue;
        const int identifier = engine::Random::Range(1000, 9999);
        for (const std::string& name : entry.saveGameName) {
            std::optional<SaveGame> save = PreLoad(name);
            if (!save) continue;
            save->dataControllerSerialisation.gameSystemData.GameIdentifier = identifier;
            std::string text;
            if (!engine::Yaml::Write(*save, text)) continue;
            SaveFileCheck::Seal(text);
            WriteStreamToFile(CurrentProfile(), name, text);
        }
        entry.saveIdentifier = identifier;
    }
}
