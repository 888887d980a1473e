#include "ui/MobileCloudSaveSlotUI.h"

#include <string>

#include "engine/core/Enum.h"
#include "ui/MobileCloudSavegame.h"
#include "ui/SavegameSlot.h"

namespace {

void Show(engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// The stored member name in the player's words, as the load menu shows a mode; a name this
// game does not know is shown as it came.
std::string ModeText(const std::string& stored) {
    const auto mode = engine::Enum<GameSystemData::GameMode>::Parse(stored);
    if (!mode) return stored;
    const std::string title = SavegameSlot::ModeTitle(*mode);
    return title.empty() ? stored : title;
}

}  // namespace

void MobileCloudSaveSlotUI::FillEmpty() {
    for (engine::Ref<engine::Text>* text : {&groupName, &ingameDate, &createdDate, &gameMode})
        Show(*text, "");
}

void MobileCloudSaveSlotUI::Fill(const std::optional<Vexa::CloudSaveManager::MetaData>& table) {
    FillEmpty();
    if (!table) return;
    for (const auto& [key, value] : *table) {
        if (key == MobileCloudSavegame::META_KEY_GROUPNAME)
            Show(groupName, value);
        else if (key == MobileCloudSavegame::META_KEY_DATE)
            Show(ingameDate, value);
        else if (key == MobileCloudSavegame::META_KEY_CREATED_DATE)
            Show(createdDate, value);
        else if (key == MobileCloudSavegame::META_KEY_GAMEMODE)
            Show(gameMode, ModeText(value));
    }
}
