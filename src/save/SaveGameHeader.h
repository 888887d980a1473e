#pragma once

#include <string>
#include <vector>

#include "base/GameSystemData.h"

// One entry of the save index: a group name and game mode with its save files, newest first.
struct SaveGameHeader {
    std::string GroupName;
    GameSystemData::GameMode GameMode = GameSystemData::GameMode::NONE;
    std::vector<std::string> saveGameName;
    int saveIdentifier = 0;

    template <class V>
    void Fields(V& v) {
        v("GroupName", GroupName);
        v("GameMode", GameMode);
        v("saveGameName", saveGameName);
        v("saveIdentifier", saveIdentifier);
    }
};
