/*
 * Turns one place of the load menu into a record for the cloud, and a received record back into
 * save files. On upload the constructor takes the file names from the index entry and Serialize
 * loads those files, while GetMetaSavegame needs only the entry. On download Check has to pass
 * before SaveFiles, which does not repeat its tests. Both build their text with SaveText, so what
 * is checked is made the same way as what is written.
 */
#include "ui/MobileCloudSavegame.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/io/Yaml.h"
#include "save/SaveFileCheck.h"
#include "save/SaveGameSerialiser.h"
#include "ui/SavegameSlot.h"

// With the files {c, b, a}, c becomes FileName and b and a the children. A null entry or one
// without files leaves FileName empty, which Serialize and GetMetaSavegame take as an empty place.
MobileCloudSavegame::MobileCloudSavegame(const SaveGameHeader* header) {
    if (!header || header->saveGameName.empty()) return;
    MySaveGameHeader = *header;
    FileName = header->saveGameName.front();
    childSaveGames.assign(header->saveGameName.begin() + 1, header->saveGameName.end());
}

namespace {

// A save of the current profile read and checked whole; none, with the reason logged, when it
// cannot be.
std::optional<SaveGame> ReadChecked(const std::string& fileName) {
    SaveGame save;
    std::string text;
    if (engine::IoResult read = SaveGameSerialiser::ReadSave(fileName, save, text); !read) {
        engine::Log::Warning("Save\t" + read.error + " It is not sent to the cloud.\n");
        return std::nullopt;
    }
    return save;
}

}  // namespace

std::optional<std::string> MobileCloudSavegame::Serialize() {
    // Emptied first, so a second call does not add the children twice and a failed one leaves no
    // old save behind.
    MySaveGame.reset();
    ChildSaveGamesList.clear();
    if (FileName.empty()) return std::nullopt;
    MySaveGame = ReadChecked(FileName);
    if (!MySaveGame) return std::nullopt;
    for (const std::string& child : childSaveGames)
        if (std::optional<SaveGame> save = ReadChecked(child))
            ChildSaveGamesList.push_back({child, std::move(*save)});
    return engine::Yaml::ToText(*this);
}

std::optional<Vexa::CloudSaveManager::MetaData> MobileCloudSavegame::GetMetaSavegame() const {
    if (!MySaveGameHeader || FileName.empty()) return std::nullopt;
    std::string ingameDate, created;
    SavegameSlot::DateTexts(FileName, ingameDate, created);
    // The mode goes as its enum member name, which the cloud row parses back to find the title.
    return Vexa::CloudSaveManager::MetaData{
        {META_KEY_GROUPNAME, MySaveGameHeader->GroupName},
        {META_KEY_DATE, ingameDate},
        {META_KEY_GAMEMODE,
         engine::Enum<GameSystemData::GameMode>::Name(MySaveGameHeader->GameMode)},
        {META_KEY_CREATED_DATE, created},
    };
}

std::string MobileCloudSavegame::SaveText(const SaveGame& save) {
    std::string text;
    // Empty text stands for failure, so it is returned before Seal could add anything to it.
    if (!engine::Yaml::Write(save, text) || text.empty()) return {};
    SaveFileCheck::Seal(text);
    return text;
}

engine::IoResult MobileCloudSavegame::Check() const {
    if (!MySaveGame) return engine::IoResult::Success();
    const auto checkOne = [](const std::string& name, const SaveGame& save) {
        // The name comes with the record and later names a file in the profile, so it is tested
        // before the save is parsed.
        if (!SaveGameSerialiser::IsPlainFileName(name))
            return engine::IoResult::Failure("\"" + name +
                                             "\" is not the name of a file in the save folder");
        SaveGame back;
        return SaveGameSerialiser::ParseSave(name, SaveText(save), back);
    };
    if (engine::IoResult top = checkOne(FileName, *MySaveGame); !top) return top;
    for (const CloudSavegameChild& child : ChildSaveGamesList) {
        if (child.Name.empty()) continue;
        if (engine::IoResult one = checkOne(child.Name, child.saveGame); !one) return one;
    }
    return engine::IoResult::Success();
}

bool MobileCloudSavegame::WriteDataToFile(std::string_view name, const SaveGame& save) {
    const std::string text = SaveText(save);
    return !text.empty() &&
           SaveGameSerialiser::WriteStreamToFile(SaveGameSerialiser::CurrentProfile(), name, text);
}

bool MobileCloudSavegame::SaveFiles(std::vector<std::string>& written) const {
    if (!MySaveGame) return true;
    for (const CloudSavegameChild& child : ChildSaveGamesList) {
        if (child.Name.empty()) continue;
        if (!WriteDataToFile(child.Name, child.saveGame)) return false;
        // After a failure the list holds just the files written so far.
        written.push_back(child.Name);
    }
    if (!WriteDataToFile(FileName, *MySaveGame)) return false;
    written.push_back(FileName);
    return true;
}
