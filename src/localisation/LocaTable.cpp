#include "localisation/LocaTable.h"

#include "base/BundleTexts.h"
#include "engine/io/TextTools.h"

namespace LocaTable {

std::string AssetName(std::string_view fileName, Localisation::Language language) {
    return VOVER_File::RemovePathAndEnding(VOVER_File::WithLanguage(fileName, language));
}

CSVHelper Read(std::string_view fileName, Localisation::Language language,
               std::string_view separator) {
    BundleTexts* loader = BundleTexts::Current();
    if (!loader) return CSVHelper::CreateFromString("", separator);
    return CSVHelper::CreateFromString(loader->GetContentOfFile_Loca(AssetName(fileName, language)),
                                       separator);
}

CSVHelper Read(VOVER_File::LocaID id, Localisation::Language language, std::string_view separator) {
    return Read(VOVER_File::TextIDtoFile(id, Localisation::Language::NONE), language, separator);
}

std::string GenderedColumn(const CSVHelper& table, Localisation::Language language, bool female,
                           std::string_view fallback) {
    std::string own =
        engine::Enum<Localisation::Language>::Name(language) + (female ? "(f)" : "(m)");
    return table.Contains(own) ? own : std::string(fallback);
}

std::string Trim(std::string_view text) {
    constexpr std::string_view kBlank = " \t\r\n\v\f";
    size_t first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(kBlank);
    return std::string(text.substr(first, last - first + 1));
}

std::string LineBreaks(std::string_view text) {
    return engine::TextTools::ReplaceAll(std::string(text), "\\n", "\n");
}

}  // namespace LocaTable
