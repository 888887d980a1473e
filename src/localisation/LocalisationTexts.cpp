/*
 * Fills the stores for short UI texts, place messages, disruptions, group stories, loading hints
 * and achievements from the language's tables, and answers lookups from them. The readers get a
 * table through LocaTable, pick its text column and clean the cells; group stories are kept raw
 * and cleaned at lookup. Where a map is filled with try_emplace, the first row of an id wins. The
 * text getters turn a missing entry into a bracketed key, so a gap shows on screen instead of
 * failing.
 */
#include "localisation/LocalisationTexts.h"

#include "base/TableCells.h"
#include "base/VOVER_Const.h"
#include "engine/core/Log.h"
#include "engine/io/TextTools.h"
#include "localisation/LanguageColumn.h"
#include "localisation/LocaTable.h"

namespace {

constexpr std::string_view kGroupStoryFile = "Story/GroupStory_{language}.tsv";
constexpr std::string_view kLoadingScreenFile = "LoadingScreen_{language}.tsv";
constexpr std::string_view kAchievementsFile = "Achievements_{language}.tsv";
// Width of the key range read as one chapter's hints: a chapter of value 2 owns the keys 2000 to
// 2019.
constexpr int kHintsPerChapter = 20;

// Table cells write a semicolon where the shown text has a comma.
std::string CommaText(std::string_view cell) {
    return engine::TextTools::ReplaceAll(std::string(cell), ";", ",");
}

// Line breaks must be made before the remaining backslashes become quotation marks, or the
// backslash of a break would turn into a quote followed by n. The cell Say \Hi\; now becomes Say
// "Hi", now.
std::string ShortTextCell(std::string_view cell) {
    std::string text = LocaTable::LineBreaks(CommaText(cell));
    return LocaTable::Trim(engine::TextTools::ReplaceAll(std::move(text), "\\", "\""));
}

// The parts are views into the id, which must outlive them. Empty parts are kept, so A__B gives
// three, and an id without an underscore gives itself as the only part.
std::vector<std::string_view> Parts(std::string_view id) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t end; (end = id.find('_', start)) != std::string_view::npos; start = end + 1)
        parts.push_back(id.substr(start, end - start));
    parts.push_back(id.substr(start));
    return parts;
}

int ChapterBase(GameSystemData::Chapter chapter) { return static_cast<int>(chapter) * 1000; }

template <class E>
std::string Name(E value) {
    return engine::Enum<E>::Name(value);
}

}  // namespace

void LocalisationTexts::UpdateShortUITexts(Localisation::Language language) {
    if (!locationMessages) locationMessages.emplace();
    charcreationSpeech.clear();
    shortUItexts.clear();
    const std::string assetName = LocaTable::AssetName(
        VOVER_File::TextIDtoFile(VOVER_File::LocaID::ShortText, Localisation::Language::NONE),
        language);
    // A language may translate only the short texts its menus show; the rest stay English row
    // by row, the first table read winning.
    std::vector<CSVHelper> tables;
    tables.push_back(LocaTable::Read(VOVER_File::LocaID::ShortText, language));
    if (language != Localisation::Language::English)
        tables.push_back(LocaTable::ReadEnglish(VOVER_File::LocaID::ShortText));
    // The index doubles as the flag: table 0 is the language's own, table 1 the English one that
    // may only fill gaps.
    for (size_t i = 0; i < tables.size(); ++i)
        ReadShortTexts(tables[i], language, assetName, i > 0);
}

void LocalisationTexts::ReadShortTexts(const CSVHelper& table, Localisation::Language language,
                                       const std::string& assetName, bool fillingGaps) {
    if (table.Length() == 0) return;
    const std::string column = LanguageColumn::For(table, language);
    // Speech lines have no key to match them by, so English fills them all or not at all. This is
    // noted before the loop because the loop itself adds lines, and the second English one would
    // otherwise find the list already filled.
    const bool speechGiven = !charcreationSpeech.empty();
    for (const CSVHelper::Line line : table) {
        std::string_view id = line[VOVER_Const::TABLE_EntryID];
        std::string text = ShortTextCell(line[column]);
        // An empty cell in a translation is skipped so that the English table can still supply the
        // row. In the last table to be read nothing comes after, so the bracketed id is stored
        // instead.
        if (text.empty() && language != Localisation::Language::English && !fillingGaps) continue;
        if (text.empty()) text = "(" + std::string(id) + ")";
        auto unreadable = [&] {
            engine::Log::Error("Loca\tUnreadable Key '" + std::string(id) + "' in given\n\t" +
                               assetName);
        };
        // The short text "Place" itself contains the place marker; it must not be taken for a
        // place message, or it could never be filled.
        const auto shortKey = TableCells::Enum<VOVER::ShortUItext>(id);
        if (!shortKey && id.find(VOVER_Const::SHORTTEXT_Place) != std::string_view::npos) {
            std::vector<std::string_view> parts = Parts(id);
            // The second part of the id names the type and the third the status; the first part
            // and those after the third are not looked at.
            auto type =
                parts.size() > 1 ? TableCells::Enum<keys::LocationType>(parts[1]) : std::nullopt;
            auto status =
                parts.size() > 2 ? TableCells::Enum<keys::LocationStatus>(parts[2]) : std::nullopt;
            if (!type || !status || *type == keys::LocationType::NONE) {
                unreadable();
                continue;
            }
            // Rows begin at the first real type, hence the minus one, and NONE has none, which is
            // why it is refused above. GetLocationMessageText uses the same index.
            std::string& message =
                (*locationMessages)[static_cast<size_t>(*type) - 1][static_cast<size_t>(*status)];
            if (!fillingGaps || message.empty()) message = std::move(text);
        } else if (id.find(VOVER_Const::SHORTTEXT_CharCreation_Speech) != std::string_view::npos) {
            if (!fillingGaps || !speechGiven) charcreationSpeech.push_back(std::move(text));
        } else if (shortKey) {
            // The language's own table is read first, so its text stands and the English one is
            // dropped.
            shortUItexts.try_emplace(*shortKey, std::move(text));
        } else {
            unreadable();
        }
    }
}

// Ids are kept as the table writes them, without a check against the enums; the getters build the
// same ids from a prefix and a key's name.
void LocalisationTexts::UpdateDisruptionTexts(Localisation::Language language) {
    disruptionTexts.clear();
    CSVHelper table = LocaTable::Read(VOVER_File::LocaID::Disruption, language);
    const std::string column = LanguageColumn::For(table, language);
    for (const CSVHelper::Line line : table)
        disruptionTexts.try_emplace(std::string(line[VOVER_Const::TABLE_EntryID]),
                                    CommaText(line[column]));
}

void LocalisationTexts::UpdateGroupStoryText(Localisation::Language language) {
    CSVHelper table = LocaTable::Read(kGroupStoryFile, language);
    groupStoryText.clear();
    const std::string column = LanguageColumn::For(table, language);
    // Asked once for the table, so that the English cell is read below only where that column
    // exists.
    const bool hasEnglish = table.Contains("English");
    for (const CSVHelper::Line line : table) {
        std::string_view id = line[VOVER_Const::TABLE_EntryID];
        auto story = TableCells::Enum<keys::StoryID>(id);
        if (!story) {
            engine::Log::Warning("Loca\tUnknown GroupStory " + std::string(id) + "\n\t" +
                                 LocaTable::AssetName(kGroupStoryFile, language));
            continue;
        }
        std::string_view text = line[column];
        if (text.empty() && hasEnglish) text = line["English"];
        groupStoryText.try_emplace(*story, std::string(text));
    }
}

void LocalisationTexts::UpdateLoadingScreenText(Localisation::Language language) {
    CSVHelper table = LocaTable::Read(kLoadingScreenFile, language);
    loadingScreenTexts.clear();
    const std::string column = LanguageColumn::For(table, language);
    for (const CSVHelper::Line line : table) {
        std::string_view id = line[VOVER_Const::TABLE_EntryID];
        auto key = TableCells::TryInt(id);
        // Rows whose id is no number are passed over without a log entry.
        if (!key) continue;
        std::string text = LocaTable::LineBreaks(CommaText(line[column]));
        if (text.empty()) text = "(LoadingScreen " + std::string(id) + ")";
        loadingScreenTexts.try_emplace(*key, std::move(text));
    }
}

// A language whose table lacks its own columns shows the English ones: an achievement list
// of empty titles helps nobody.
void LocalisationTexts::GetAchivementTexts(Localisation::Language language) {
    locaAchievementTexts.clear();
    CSVHelper table = LocaTable::Read(kAchievementsFile, language);
    std::string description = engine::Enum<Localisation::Language>::Name(language);
    // For German the columns are German for the description and German_Title for the title. One of
    // the two is enough to stay with the language.
    if (!table.Contains(description) && !table.Contains(description + "_Title"))
        description = "English";
    const std::string title = description + "_Title";
    // The key is the row's position from 0, not an id in the table, so a row inserted in the
    // middle shifts the keys of those after it.
    int row = 0;
    for (const CSVHelper::Line line : table)
        locaAchievementTexts[row++] =
            AchivementTexts{std::string(line[title]), std::string(line[description])};
}

// Not const, since a missing key is added with its placeholder; that entry lasts until
// UpdateShortUITexts clears the map.
std::string LocalisationTexts::ShortUItext(VOVER::ShortUItext key) {
    auto [it, inserted] = shortUItexts.try_emplace(key);
    if (inserted || it->second.empty()) it->second = "(" + Name(key) + ")";
    return it->second;
}

std::string LocalisationTexts::GetLocationMessageText(keys::LocationType type,
                                                      keys::LocationStatus status) const {
    const std::string placeholder = "(LocationMessage_" + Name(type) + "_" + Name(status) + ")";
    int row = static_cast<int>(type) - 1;
    size_t column = static_cast<size_t>(status);
    // These limits mirror the 3 by 5 grid of LocationMessages and must change with it. Type NONE
    // gives row -1 and so the placeholder.
    if (!locationMessages || row < 0 || row >= 3 || column >= 5) return placeholder;
    const std::string& text = (*locationMessages)[static_cast<size_t>(row)][column];
    return text.empty() ? placeholder : text;
}

std::string LocalisationTexts::GetDisruptionText(std::string_view key) const {
    auto it = disruptionTexts.find(key);
    if (it != disruptionTexts.end()) return it->second;
    return "(" + std::string(key) + " text)";
}

std::string LocalisationTexts::GetDisruptionText(keys::DisruptionKey key) const {
    // The prefix and the enum's name together form the table id, so renaming an enum value cuts it
    // off from its row. The overloads below differ only in prefix.
    return GetDisruptionText("Disruption_" + Name(key));
}

std::string LocalisationTexts::GetDisruptionText(keys::DisruptionResult result) const {
    return GetDisruptionText("Result_" + Name(result));
}

std::string LocalisationTexts::GetDisruptionText(keys::DisruptionChoice choice) const {
    return GetDisruptionText("Choice_" + Name(choice));
}

std::string LocalisationTexts::GetDisruptionEnd(keys::DisruptionKey key) const {
    return GetDisruptionText("Outcome_" + Name(key));
}

std::string LocalisationTexts::GetDisruptionSpeechbubbleText(keys::DisruptionChoice choice) const {
    return GetDisruptionText("ChoiceSpeechBubble_" + Name(choice));
}

std::string LocalisationTexts::GetGroupStory(keys::StoryID story) const {
    auto it = groupStoryText.find(story);
    if (it == groupStoryText.end() || it->second.empty())
        return "(GroupStory: " + Name(story) + ")";
    return engine::TextTools::ReplaceAll(LocaTable::LineBreaks(it->second), ";", ",");
}

std::vector<std::string> LocalisationTexts::GetLoadingScreenText(
    GameSystemData::Chapter chapter) const {
    std::vector<std::string> hints;
    const int base = ChapterBase(chapter);
    // The map is ordered by key, so the walk starts at the first hint of the chapter and passes
    // over gaps in the numbering. A chapter without hints gives an empty list, not a placeholder.
    for (auto it = loadingScreenTexts.lower_bound(base);
         it != loadingScreenTexts.end() && it->first < base + kHintsPerChapter; ++it)
        hints.push_back(it->second);
    return hints;
}

std::string LocalisationTexts::GetLoadingScreenText(GameSystemData::Chapter chapter, int id) const {
    // For a chapter of value 2, id 5 looks up 2005 and, if that is missing, answers
    // (LoadingScreen2005).
    const int key = ChapterBase(chapter) + id;
    auto it = loadingScreenTexts.find(key);
    if (it == loadingScreenTexts.end() || it->second.empty())
        return "(LoadingScreen" + std::to_string(key) + ")";
    return it->second;
}

std::string LocalisationTexts::NumberedChapter(const std::string& word, int number) {
    constexpr std::string_view kNumber = "{number}";
    const std::string digits = std::to_string(number);
    // Chapter with 3 becomes Chapter 3, while 第{number}章 becomes 第3章.
    if (word.find(kNumber) == std::string::npos) return word + " " + digits;
    return engine::TextTools::ReplaceAll(word, std::string(kNumber), digits);
}

// The pointer leads into the map and is valid only until GetAchivementTexts clears it; an unknown
// key gives null.
const AchivementTexts* LocalisationTexts::GetAchivementTextData(int key) const {
    auto it = locaAchievementTexts.find(key);
    return it == locaAchievementTexts.end() ? nullptr : &it->second;
}
