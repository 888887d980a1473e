#include "localisation/LocalisationUI.h"

#include "game/AssetBundleManager.h"
#include "game/CSVHelper.h"
#include "game/VOVER_Const.h"
#include "game/VOVER_File.h"
#include "localisation/LanguageColumn.h"

void LocalisationUI::UpdateUIDictionaries(Localisation::Language language) {
    texts_.clear();
    if (AssetBundleManager* loader = AssetBundleManager::assetBundleManagerInstance.Get()) {
        CSVHelper table = CSVHelper::CreateFromString(
            loader->LocaTable(VOVER_File::TextIDtoFile(VOVER_File::LocaID::UI, Localisation::Language::NONE), language),
            "\t");
        std::string column = LanguageColumn::For(table, language);
        for (const CSVHelper::Line line : table) {
            std::string_view id = line[VOVER_Const::TABLE_EntryID];
            if (!id.empty()) texts_[std::string(id)] = std::string(line[column]);
        }
    }
    UpdatedUILanguage.Raise();
}

std::string LocalisationUI::Get(std::string_view id) const {
    auto it = texts_.find(id);
    if (it != texts_.end()) return it->second;
    return "(" + std::string(id) + ")";
}
