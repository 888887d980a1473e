#include "localisation/TooltipTexts.h"

#include "base/VOVER_Const.h"
#include "engine/core/Log.h"
#include "engine/io/TextTools.h"
#include "localisation/LanguageColumn.h"
#include "localisation/LocaTable.h"

namespace {

// Rows of one table into the two stores; rows already stored are kept, so a second table only
// fills gaps. Returns how many rows it added.
int ReadRows(const CSVHelper& table, Localisation::Language language) {
    const std::string descriptionColumn = LanguageColumn::For(table, language);
    std::string titleColumn = engine::Enum<Localisation::Language>::Name(language) + "_Title";
    if (!table.Contains(titleColumn)) titleColumn = "English_Title";
    int added = 0;
    for (const CSVHelper::Line line : table) {
        std::string id(line[VOVER_Const::TABLE_EntryID]);
        // A blank line or a row whose id cell went missing names nothing a lookup could ask for.
        if (id.empty() || TooltipTexts::descriptions.count(id)) continue;
        std::string description =
            engine::TextTools::ReplaceAll(std::string(line[descriptionColumn]), ";", ",");
        TooltipTexts::descriptions[id] = LocaTable::LineBreaks(description);
        std::string_view title = line[titleColumn];
        if (!title.empty()) TooltipTexts::titles[id] = std::string(title);
        ++added;
    }
    return added;
}

}  // namespace

void TooltipTexts::LoadTooltips(Localisation::Language language) {
    CSVHelper table = LocaTable::Read(VOVER_File::LocaID::Tooltip, language);
    descriptions.clear();
    titles.clear();
    ReadRows(table, language);
    // A language that translates only part of the table shows the rest in English, as the
    // untranslated game-text tables do, instead of ids in brackets.
    if (language != Localisation::Language::English) {
        const int english = ReadRows(LocaTable::ReadEnglish(VOVER_File::LocaID::Tooltip),
                                     Localisation::Language::English);
        if (english > 0)
            engine::Log::Info("Loca\t" + std::to_string(english) +
                              " tooltip rows are read in English\n");
    }
    currentlyLoadedLanguage = language;
}

std::string TooltipTexts::Title(std::string_view descriptionID, MemberData::Gender gender) {
    auto it = titles.find(descriptionID);
    if (it != titles.end()) return it->second;
    if (gender != MemberData::Gender::none)
        engine::Log::Warning("Loca\tNeeds missing gendered Title: " + std::string(descriptionID));
    return "(" + std::string(descriptionID) + ")";
}

// An empty store is loaded once in the manager's language before a lookup gives up.
const std::string* TooltipTexts::FindDescription(std::string_view descriptionID) {
    if (descriptions.empty()) {
        Localisation* manager = Localisation::instance.Get();
        LoadTooltips(manager ? manager->usedLanguage : Localisation::Language::English);
    }
    auto it = descriptions.find(descriptionID);
    return it == descriptions.end() ? nullptr : &it->second;
}

std::string TooltipTexts::Description(std::string_view descriptionID) {
    const std::string* found = FindDescription(descriptionID);
    return found ? *found : "(Description: " + std::string(descriptionID) + ")";
}

std::string TooltipTexts::Description(keys::DistrictKey district) {
    const std::string name = engine::Enum<keys::DistrictKey>::Name(district);
    const std::string* found = FindDescription("District_" + name);
    return found ? *found : "(" + name + " description)";
}
