#pragma once

#include <string>
#include <vector>

#include "base/GameSystemData.h"
#include "base/actions/ActionKey.h"

// An action key chosen among the keys of one chapter, as a city-map marker holds it. The
// keys of a chapter lie in their own block of a thousand, so the chapter follows from the key.
class ChapterActionKey {
public:
    ChapterActionKey();

    keys::ActionKey value = keys::ActionKey::VISIT_A_MUSEUM;
    GameSystemData::Chapter chapter = GameSystemData::Chapter::Chapter1;
    std::vector<std::string> keyNames;
    std::vector<keys::ActionKey> actionKeys;
    int selectedPos = 0;

    void CreateList(GameSystemData::Chapter newChapter);
    void Set(keys::ActionKey newValue);
};
