/*
 * Packs the records of the places into one YAML text and turns such a text back into local save
 * files. For an upload, Serialize has each record load its files and then writes the whole
 * container. For a download, Read parses the bytes and GenerateFiles works in a fixed order:
 * check, write, delete the old files, read the index again. A failed check or write returns before
 * the deletion.
 */
#include "ui/MobileCloudSavegameContainer.h"

#include <algorithm>
#include <filesystem>

#include "base/VOVER_File.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Yaml.h"
#include "save/SaveGameSerialiser.h"

std::string MobileCloudSavegameContainer::Serialize() {
    cloudSaves.clear();
    // Needed although cloudSaves is not sent: the call loads the saves into each record, and
    // ToText then writes them from there. A record that gives no text stays in cloudSavegames, so
    // the places keep their order.
    for (MobileCloudSavegame& record : cloudSavegames)
        if (std::optional<std::string> bytes = record.Serialize(); bytes && !bytes->empty())
            cloudSaves.push_back(std::move(*bytes));
    return engine::Yaml::ToText(*this);
}

// Tells something only after Serialize or Read, since a record built from an index entry has no
// save loaded yet.
bool MobileCloudSavegameContainer::HoldsASave() const {
    return std::any_of(
        cloudSavegames.begin(), cloudSavegames.end(),
        [](const MobileCloudSavegame& record) { return record.MySaveGame.has_value(); });
}

std::optional<MobileCloudSavegameContainer> MobileCloudSavegameContainer::Read(
    std::string_view bytes) {
    MobileCloudSavegameContainer container;
    if (engine::IoResult read = engine::Yaml::Read(bytes, container); !read) {
        engine::Log::Error("Save\tThe saves from the cloud cannot be read: " + read.error + "\n");
        return std::nullopt;
    }
    return container;
}

bool MobileCloudSavegameContainer::GenerateFiles() {
    for (const MobileCloudSavegame& record : cloudSavegames) {
        if (engine::IoResult sound = record.Check(); !sound) {
            engine::Log::Error("Save\tA save from the cloud is damaged: " + sound.error +
                               "\nNo local save was changed.\n");
            return false;
        }
    }
    // A save still on its way to the disk would land after the download and outlive it.
    if (SaveGameSerialiser* serialiser = SaveGameSerialiser::instance.Get())
        serialiser->WaitForPendingWrites();
    // Listed before anything is written, so what the download brings is never among them.
    const std::vector<std::string> before =
        engine::Files::ListFiles(VOVER_File::DIR_SaveGames(), ".yaml", true);
    std::vector<std::string> written;
    for (const MobileCloudSavegame& record : cloudSavegames) {
        if (!record.SaveFiles(written)) {
            engine::Log::Error(
                "Save\tA save from the cloud could not be written; the local "
                "saves are kept.\n");
            return false;
        }
    }
    const std::string folder =
        SaveGameSerialiser::SlotFolderPath(SaveGameSerialiser::CurrentProfile());
    // Both paths are normalised as text, so "saves/./a.yaml" and "saves/a.yaml" count as one file.
    // Without a match, a download that replaced a local save would be deleted as an old one.
    const auto isNew = [&](const std::string& path) {
        return std::any_of(written.begin(), written.end(), [&](const std::string& name) {
            return std::filesystem::path(path).lexically_normal() ==
                   std::filesystem::path(folder + name).lexically_normal();
        });
    };
    for (const std::string& path : before)
        if (!isNew(path)) engine::Files::Delete(path);
    SaveGameSerialiser::loadingState = SaveGame::SavePoint::Done;
    if (SaveGameSerialiser* serialiser = SaveGameSerialiser::instance.Get()) {
        // Both lists still describe the files from before the download, so they are emptied before
        // the index is read again.
        serialiser->SaveGames().clear();
        serialiser->unusableSaves.clear();
        serialiser->ReadHeaderFile();
    }
    return true;
}
