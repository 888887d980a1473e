#include <algorithm>
#include <cstdio>

#include "base/RunState.h"
#include "base/VOVER_File.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Yaml.h"
#include "platform/PlatformManagerBase.h"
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
    std::optional<std::string> text = engine::Files::ReadText(path);
    if (!text) return false;
    result = std::move(*text);
    return true;
}

bool SaveGameSerialiser::WriteStreamToFile(int profileID, std::string_view fileName,
                                           std::string_view bytes) {
    if (!IsPlainFileName(fileName)) {
        engine::Log::Warning("Save\tRefused to write \"" + std::string(fileName) +
                             "\": not a plain file name.\n");
        return false;
    }
    const std::string folder = SlotFolderPath(profileID);
    if (!engine::Files::CreateDirectory(folder)) return false;
    const std::string path = folder + std::string(fileName);
    engine::IoResult written =
        writeFile ? writeFile(path, bytes) : engine::Files::WriteAtomic(path, bytes);
    if (!written) return false;
    if (PlatformManagerBase* platform = PlatformManagerBase::Instance.Get())
        platform->UploadCloudSave(fileName, std::vector<unsigned char>(bytes.begin(), bytes.end()));
    return true;
}

std::optional<SaveGame> SaveGameSerialiser::PreLoad(std::string_view fileName) {
    std::string text;
    if (!ReadStreamFromFile(CurrentProfile(), fileName, text)) return std::nullopt;
    SaveGame save;
    if (!engine::Yaml::Read(text, save)) {
        engine::Log::Warning("Converting of " + std::string(fileName) + " failed.");
        if (PlatformManagerBase* platform = PlatformManagerBase::Instance.Get())
            platform->DeleteCloudSave(fileName);
        return std::nullopt;
    }
    if (SaveGameSerialiser* serialiser = instance.Get()) serialiser->stream = std::move(text);
    return save;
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
    for (const std::string& path :
         engine::Files::ListFiles(VOVER_File::DIR_SaveGames(), ".yaml", true))
        engine::Files::Delete(path);
    if (SaveGameSerialiser* serialiser = instance.Get()) serialiser->SaveGames().clear();
}
