#include "base/actions/ChapterActionKey.h"

#include <algorithm>

ChapterActionKey::ChapterActionKey() { CreateList(GameSystemData::Chapter::Chapter1); }

void ChapterActionKey::CreateList(GameSystemData::Chapter newChapter) {
    using engine::Enum;
    chapter = newChapter;
    const int first = static_cast<int>(newChapter) * 1000;
    actionKeys = {keys::ActionKey::NONE};
    keyNames = {"NONE (" + Enum<GameSystemData::Chapter>::Name(newChapter) + " enum)"};
    for (keys::ActionKey key : Enum<keys::ActionKey>::Values()) {
        const int number = static_cast<int>(key);
        if (number == 0 || number < first || number >= first + 1000) continue;
        actionKeys.push_back(key);
        keyNames.push_back(Enum<keys::ActionKey>::Name(key) + "  " + std::to_string(number));
    }
    selectedPos = std::clamp(selectedPos, 0, static_cast<int>(actionKeys.size()) - 1);
    value = actionKeys[static_cast<size_t>(selectedPos)];
}

void ChapterActionKey::Set(keys::ActionKey newValue) {
    const int keyChapter = static_cast<int>(newValue) / 1000;
    if (keyChapter != static_cast<int>(chapter))
        CreateList(static_cast<GameSystemData::Chapter>(keyChapter));
    value = newValue;
    auto found = std::find(actionKeys.begin(), actionKeys.end(), newValue);
    if (found != actionKeys.end()) selectedPos = static_cast<int>(found - actionKeys.begin());
}
