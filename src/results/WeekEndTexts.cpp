#include "results/WeekEndTexts.h"

#include "base/CSVHelper.h"
#include "engine/core/Log.h"
#include "localisation/LanguageColumn.h"
#include "localisation/LocaTable.h"
#include "localisation/Localisation.h"

namespace WeekEndTexts {

namespace {

std::string Find(Localisation::Language language, std::string_view id) {
    const CSVHelper table = LocaTable::Read(kTable, language);
    if (!table.Contains("ID")) return {};
    const std::string column = LanguageColumn::For(table, language);
    for (const CSVHelper::Line line : table)
        if (line["ID"] == id)
            return LocaTable::LineBreaks(LocaTable::Trim(line.TryCell(column).value_or("")));
    return {};
}

}  // namespace

std::string Get(std::string_view id) {
    const Localisation::Language language = Localisation::CurrentLanguage();
    std::string text = Find(language, id);
    if (text.empty() && language != Localisation::Language::English)
        text = Find(Localisation::Language::English, id);
    if (!text.empty()) return text;
    engine::Log::Warning("Loca\tNo text " + std::string(id) + " in " +
                         LocaTable::AssetName(kTable, language) + "\n");
    return "(" + std::string(id) + ")";
}

}  // namespace WeekEndTexts
