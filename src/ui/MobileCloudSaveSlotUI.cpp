#include "ui/MobileCloudSaveSlotUI.h"

#include <string>

#include "ui/MobileCloudSavegame.h"

namespace {

void Show(engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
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
            Show(gameMode, value);
    }
}
