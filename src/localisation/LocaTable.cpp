#include "localisation/LocaTable.h"

#include "base/BundleSource.h"
#include "base/BundleTexts.h"
#include "engine/core/Log.h"
#include "engine/io/TextTools.h"

namespace LocaTable {

namespace {

// One warning per language the player chose, not one per table or label.
void WarnEnglishStandsIn(Localisation::Language language, const std::string& asset) {
    static Localisation::Language warned = Localisation::Language::NONE;
    if (warned == language) return;
    warned = language;
    engine::Log::Warning("Loca\tThe " + engine::Enum<Localisation::Language>::Name(language) +
                         " texts are missing or unreadable (first " + asset +
                         "); English stands in for them.\n");
}

}  // namespace

std::string EnglishContent(const std::string& assetName) {
    std::shared_ptr<BundleSource> source = BundleSource::Current();
    if (!source) return {};
    BundleSource::Result english =
        source->Open(BundleTexts::LanguageBundlePath(Localisation::Language::English));
    if (!english.ok) return {};
    auto it = english.texts.find(assetName);
    return it == english.texts.end() ? std::string() : it->second;
}

std::string AssetName(std::string_view fileName, Localisation::Language language) {
    return VOVER_File::RemovePathAndEnding(VOVER_File::WithLanguage(fileName, language));
}

CSVHelper Read(std::string_view fileName, Localisation::Language language,
               std::string_view separator) {
    BundleTexts* loader = BundleTexts::Current();
    if (!loader) return CSVHelper::CreateFromString("", separator);
    const std::string asset = AssetName(fileName, language);
    CSVHelper table = CSVHelper::CreateFromString(loader->GetContentOfFile_Loca(asset), separator);
    if (table.Length() > 0 || language == Localisation::Language::English) return table;
    std::string english = EnglishContent(AssetName(fileName, Localisation::Language::English));
    if (english.empty()) return table;
    WarnEnglishStandsIn(language, asset);
    return CSVHelper::CreateFromString(english, separator);
}

CSVHelper ReadEnglish(VOVER_File::LocaID id, std::string_view separator) {
    return CSVHelper::CreateFromString(
        EnglishContent(AssetName(VOVER_File::TextIDtoFile(id, Localisation::Language::NONE),
                                 Localisation::Language::English)),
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

std::string SpokenSentence(std::string text) {
    for (std::string_view mark : {"\u3002", "\uFF1F", "\uFF01"})
        if (text.size() >= mark.size() &&
            text.compare(text.size() - mark.size(), mark.size(), mark) == 0)
            return text;
    return text + " ";
}

std::string LineBreaks(std::string_view text) {
    return engine::TextTools::ReplaceAll(std::string(text), "\\n", "\n");
}

}  // namespace LocaTable
