#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/IoResult.h"
#include "platform/CloudSaveManager.h"
#include "save/SaveGame.h"
#include "save/SaveGameHeader.h"

// One place of the load menu as it travels to the cloud: the group's newest save with its
// index entry, and the group's older saves. An empty place travels too, with no save.
class MobileCloudSavegame {
public:
    static constexpr const char* META_SLOT_PREFIX = "SLOT_";
    static constexpr const char* META_KEY_DIVIDER = "_";
    static constexpr const char* META_KEY_GROUPNAME = "GROUP_NAME";
    static constexpr const char* META_KEY_DATE = "INGAME_DATE";
    static constexpr const char* META_KEY_GAMEMODE = "GAMEMODE";
    static constexpr const char* META_KEY_CREATED_DATE = "TIME_CREATED";
    static constexpr const char* META_KEY_SLOT_COUNT = "SLOT_COUNT";

    struct CloudSavegameChild {
        std::string Name;
        SaveGame saveGame;

        template <class V>
        void Fields(V& v) {
            v("Name", Name);
            v("SaveGame", saveGame);
        }
    };

    MobileCloudSavegame() = default;
    // The place's index entry; none for an empty place. Its first file is the top save, the
    // others are the group's older saves.
    explicit MobileCloudSavegame(const SaveGameHeader* header);

    std::string FileName;
    std::optional<SaveGameHeader> MySaveGameHeader;
    std::optional<SaveGame> MySaveGame;
    std::vector<CloudSavegameChild> ChildSaveGamesList;
    // The older saves' file names, not sent: the children carry their names themselves.
    std::vector<std::string> childSaveGames;

    template <class V>
    void Fields(V& v) {
        v("FileName", FileName);
        v("MySaveGameHeader", MySaveGameHeader);
        v("MySaveGame", MySaveGame);
        v("ChildSaveGamesList", ChildSaveGamesList);
    }

    // Reads the place's files of the current profile into the record and gives its YAML; none
    // when the top save is missing. A save that cannot be read is left out.
    std::optional<std::string> Serialize();
    // The four metadata entries without their place prefix; none for an empty place.
    std::optional<Vexa::CloudSaveManager::MetaData> GetMetaSavegame() const;
    // Every save of the record as it would be written, each read back whole (its check line,
    // YAML, completeness); the first that fails says why, and then nothing may be written.
    engine::IoResult Check() const;
    // Writes the children, then the top save, into the current profile; false at the first
    // file that could not be written.
    bool SaveFiles(std::vector<std::string>& written) const;
    // The save's text as a save file holds it, check line included.
    static std::string SaveText(const SaveGame& save);
    static bool WriteDataToFile(std::string_view name, const SaveGame& save);
};
