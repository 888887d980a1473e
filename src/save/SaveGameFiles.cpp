#include <algorithm>
#include <cstdio>

#include "base/RunState.h"
#include "base/VOVER_File.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Yaml.h"
#include "platform/PlatformManagerBase.h"
#include "save/SaveFileCheck.h"
#include "save/SaveGameSerialiser.h"

namespace {

std::tm DeviceLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string TwoDigits(int value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", value % 100);
    return buffer;
}

}  // namespace

bool SaveGameSerialiser::IsPlainFileName(std::string_view name) {
    if (name.empty() || name.size() > 255 || name.front() == '.') return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20;
    });
}

int SaveGameSerialiser::CurrentProfile() {
    RunState* controller = RunState::Current();
    return controller ? controller->ProfileID() : 0;
}

std::string SaveGameSerialiser::NewSaveFileName() {
    WeekData::Date date;
    if (RunState* controller = RunState::Current())
        date = controller->GetCurrentWeekData(controller->week - 1).date;
    const std::tm now = localTime ? localTime() : DeviceLocalTime();
    const std::string_view templ = VOVER_File::Save_Auto;
    const std::size_t dot = templ.rfind('.');
    return std::string(templ.substr(0, dot)) + "_" + std::to_string(date.year) +
           TwoDigits(static_cast<int>(date.month)) + TwoDigits(date.day) + "_" +
           TwoDigits(now.tm_year) + TwoDigits(now.tm_mon + 1) + TwoDigits(now.tm_mday) +
           TwoDigits(now.tm_hour) + TwoDigits(now.tm_min) + "." +
           std::string(templ.substr(dot + 1));
}

std::string SaveGameSerialiser::UniqueSaveFileName(const SaveGame& save) {
    const std::string plain = NewSaveFileName();
    const std::size_t dot = plain.rfind('.');
    const GameSystemData& run = save.dataControllerSerialisation.gameSystemData;
    // The run's own file of this minute is replaced, as a second save in the same minute
    // should; anything else under the name is another run's or cannot be read, and stays.
    auto free = [&](const std::string& name) {
        if (!SaveExists(CurrentProfile(), name)) return true;
        SaveGame there;
        std::string text;
        if (!ReadSave(name, there, text)) return false;
        const GameSystemData& other = there.dataControllerSerialisation.gameSystemData;
        return other.groupName == run.groupName && other.gameMode == run.gameMode &&
               other.GameIdentifier == run.GameIdentifier;
    };
    if (free(plain)) return plain;
    for (int n = 2; n < 100; ++n) {
        std::string name = plain.substr(0, dot) + "_" + std::to_string(n) + plain.substr(dot);
        if (free(name)) return name;
    }
    return {};
}

std::string SaveGameSerialiser::SortKey(std::string_view path) {
    const std::size_t lastSep = path.rfind('_');
    const std::string_view tail = path.substr(lastSep == std::string_view::npos ? 0 : lastSep + 1);
    // "<stamp>_<n>.yaml": the suffix alone would sort anywhere; stamp and a padded number
    // put it right after the plain name of the same minute.
    const std::size_t dot = tail.find('.');
    const std::string_view number = tail.substr(0, dot);
    const bool digits =
        !number.empty() && number.size() <= 4 &&
        std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits || lastSep == std::string_view::npos || lastSep < 10) return std::string(tail);
    const std::string_view stamp = path.substr(lastSep - 10, 10);
    if (path[lastSep - 11] != '_' ||
        !std::all_of(stamp.begin(), stamp.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::string(tail);
    return std::string(stamp) + "_" + std::string(4 - number.size(), '0') + std::string(number) +
           std::string(tail.substr(number.size()));
}

std::string SaveGameSerialiser::SlotFolderPath(int profileID) {
    return VOVER_File::DIR_SaveGames() + "Slot_" + std::to_string(profileID) + "/";
}

bool SaveGameSerialiser::SaveExists(int profileID, std::string_view fileName) {
    return IsPlainFileName(fileName) &&
           engine::Files::Exists(SlotFolderPath(profileID) + std::string(fileName));
}

std::optional<SaveGameSerialiser::Clock::time_point> SaveGameSerialiser::LastSaved(int profileID) {
    return engine::Files::LastWriteTime(SlotFolderPath(profileID) +
                                        std::string(VOVER_File::Save_Auto));
}

bool SaveGameSerialiser::ReadStreamFromFile(int profileID, std::string_view fileName,
                                            std::string& result) {
    if (profileID == CurrentProfile() && IsPlainFileName(fileName)) {
        engine::IoResult read = ReadSaveText(fileName, result);
        if (!read) engine::Log::Warning(read.error);
        return static_cast<bool>(read);
    }
    if (!IsPlainFileName(fileName)) {
        engine::Log::Warning("Save\tRefused to read \"" + std::string(fileName) +
                             "\": not a plain file name.\n");
        return false;
    }
    const std::string path = SlotFolderPath(profileID) + std::string(fileName);
    if (!engine::Files::Exists(path)) {
        engine::Log::Warning("Couldn't find " + path + ".");
        return false;
    }
    if (engine::Files::Size(path).value_or(0) > kMaxSaveBytes) {
        engine::Log::Warning("Save\t" + path + " is larger than a save can be; it is not read.\n");
        return false;
    }
    std::optional<std::string> text = engine::Files::ReadText(path);
    if (!text) return false;
    result = std::move(*text);
    return true;
}

engine::IoResult SaveGameSerialiser::WriteSaveFile(int profileID, std::string_view fileName,
                                                   std::string_view bytes,
                                                   const FileWriter& write) {
    if (!IsPlainFileName(fileName)) {
        engine::Log::Warning("Save\tRefused to write \"" + std::string(fileName) +
                             "\": not a plain file name.\n");
        return engine::IoResult::Failure("not a plain file name");
    }
    const std::string folder = SlotFolderPath(profileID);
    if (!engine::Files::CreateDirectory(folder))
        return engine::IoResult::Failure("cannot create " + folder);
    const std::string path = folder + std::string(fileName);
    return write ? write(path, bytes) : engine::Files::WriteAtomic(path, bytes);
}

bool SaveGameSerialiser::WriteStreamToFile(int profileID, std::string_view fileName,
                                           std::string_view bytes) {
    if (!WriteSaveFile(profileID, fileName, bytes, writeFile)) return false;
    if (PlatformManagerBase* platform = PlatformManagerBase::Instance.Get())
        platform->UploadCloudSave(fileName, std::vector<unsigned char>(bytes.begin(), bytes.end()));
    return true;
}

std::optional<SaveGame> SaveGameSerialiser::PreLoad(std::string_view fileName) {
    if (!SaveExists(CurrentProfile(), fileName)) {
        std::string text;
        ReadStreamFromFile(CurrentProfile(), fileName, text);
        return std::nullopt;
    }
    std::string text;
    SaveGame save;
    if (engine::IoResult read = ReadSave(fileName, save, text); !read) {
        engine::Log::Warning("Converting of " + std::string(fileName) + " failed.");
        engine::Log::Warning("Save\t" + read.error + "\n");
        if (PlatformManagerBase* platform = PlatformManagerBase::Instance.Get())
            platform->DeleteCloudSave(fileName);
        return std::nullopt;
    }
    if (SaveGameSerialiser* serialiser = instance.Get()) serialiser->stream = std::move(text);
    return save;
}

std::string SaveGameSerialiser::ContinueFileName() {
    RunState* controller = RunState::Current();
    const std::string last = controller ? controller->LastSaveGame() : std::string();
    if (SaveExists(CurrentProfile(), last)) return last;
    for (const SaveGameHeader& entry : SaveGames()) {
        for (const std::string& name : entry.saveGameName) {
            if (name == last || !SaveExists(CurrentProfile(), name)) continue;
            SaveGame save;
            std::string text;
            if (ReadSave(name, save, text)) return name;
        }
        break;
    }
    return {};
}

void SaveGameSerialiser::DeleteSave(std::string_view fileName) {
    loadingState = SavePoint::Done;
    if (!SaveExists(CurrentProfile(), fileName)) return;
    engine::Files::Delete(SlotFolderPath(CurrentProfile()) + std::string(fileName));
    if (PlatformManagerBase* platform = PlatformManagerBase::Instance.Get())
        platform->DeleteCloudSave(fileName);
}

void SaveGameSerialiser::DeleteSaveGameWithHeaderEntry(std::string_view filename,
                                                       std::string_view groupName) {
    loadingState = SavePoint::Done;
    if (!SaveExists(CurrentProfile(), filename)) return;
    if (SaveGameSerialiser* serialiser = instance.Get()) {
        for (SaveGameHeader& entry : serialiser->SaveGames()) {
            if (entry.GroupName != groupName) continue;
            auto listed = std::find(entry.saveGameName.begin(), entry.saveGameName.end(), filename);
            if (listed == entry.saveGameName.end()) continue;
            entry.saveGameName.erase(listed);
            break;
        }
    }
    engine::Files::Delete(SlotFolderPath(CurrentProfile()) + std::string(filename));
}

void SaveGameSerialiser::DeleateAllSaves() {
    loadingState = SavePoint::Done;
    // Else a save still being written would come back after everything was deleted.
    if (SaveGameSerialiser* serialiser = instance.Get()) serialiser->WaitForPendingWrites();
    for (const std::string& path :
         engine::Files::ListFiles(VOVER_File::DIR_SaveGames(), ".yaml", true))
        engine::Files::Delete(path);
    if (SaveGameSerialiser* serialiser = instance.Get()) {
        serialiser->SaveGames().clear();
        serialiser->unusableSaves.clear();
    }
}
