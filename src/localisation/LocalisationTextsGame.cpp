/*
 * Fills the texts tied to the course of a game: action texts, statements, news and epilogues.
 * Besides their own maps, the readers write into RunState's records of actions, statements and
 * weeks, so they have to run after those are loaded and again after a change of language. Without
 * a RunState the statements are left alone, while the old action texts and the news still fill
 * their maps. A text missing in a translation is taken from English for unified action texts and
 * statements.
 */
#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "base/RunState.h"
#include "base/TableCells.h"
#include "base/VOVER_Const.h"
#include "base/actions/WeekData.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "localisation/LanguageColumn.h"
#include "localisation/LocaTable.h"
#include "localisation/LocalisationTexts.h"

namespace {

constexpr std::array<VOVER_File::LocaID, 4> kOldActionTexts{
    VOVER_File::LocaID::actionTextData_ch1, VOVER_File::LocaID::actionTextData_ch2,
    VOVER_File::LocaID::actionTextData_ch3, VOVER_File::LocaID::actionTextData_ch4};

// Indexed by the chapter's enum value, so the order must follow that enum, with the first chapter
// at 0.
constexpr std::array<VOVER_File::LocaID, 4> kNews{
    VOVER_File::LocaID::News_Ch1, VOVER_File::LocaID::News_Ch2, VOVER_File::LocaID::News_Ch3,
    VOVER_File::LocaID::News_Ch4};

// News ids from 100 on are action headlines and equal the value of their ActionKey; smaller ids
// are turns.
constexpr int kFirstActionHeadline = 100;

// Ties a table column to the field it fills, so that one loop can test the cell and copy the
// English field. A text column left out of the list below gets no English text for its empty
// cells.
struct ActionTextColumn {
    std::string_view name;
    std::string ActionTextData::*text;
};

constexpr std::array<ActionTextColumn, 6> kActionTextColumns{
    ActionTextColumn{"FriendlyName", &ActionTextData::friendlyName},
    ActionTextColumn{"Description", &ActionTextData::description},
    ActionTextColumn{"Finale", &ActionTextData::finale},
    ActionTextColumn{"SuccessText", &ActionTextData::success},
    ActionTextColumn{"GroupStory", &ActionTextData::group_story},
    ActionTextColumn{"UnlockStory", &ActionTextData::unlock}};

std::map<ActionTextData::ActionTextID, ActionTextData> EnglishActionTexts() {
    std::map<ActionTextData::ActionTextID, ActionTextData> english;
    // The loop keeps the returned table alive until it ends, so the lines stay valid without a
    // named table.
    for (const CSVHelper::Line line :
         LocaTable::ReadEnglish(VOVER_File::LocaID::UnifiedActionTexts)) {
        ActionTextData texts;
        texts.SerializeFromCSV(line);
        english.try_emplace(texts.textID, std::move(texts));
    }
    return english;
}

}  // namespace

// A translation is written a column at a time: a text it leaves empty, or a row it does not
// have yet, is the English one rather than a bracketed key.
void LocalisationTexts::SetUnifiedActionTexts(Localisation::Language language) {
    unifiedActionTexts.clear();
    CSVHelper table = LocaTable::Read(VOVER_File::LocaID::UnifiedActionTexts, language);
    std::map<ActionTextID, ActionTextData> english;
    if (language != Localisation::Language::English) english = EnglishActionTexts();
    for (const CSVHelper::Line line : table) {
        ActionTextData texts;
        texts.SerializeFromCSV(line);
        // The raw cell is tested rather than the parsed field, and a column the table lacks counts
        // as empty. A row with only FriendlyName filled keeps that name and takes the other five
        // texts from English.
        if (auto it = english.find(texts.textID); it != english.end())
            for (const ActionTextColumn& column : kActionTextColumns)
                if (line.TryCell(column.name).value_or(std::string_view{}).empty())
                    texts.*column.text = it->second.*column.text;
        // The record is copied, not moved, because the warning still reads its id. Of two rows
        // with one id the first stays.
        if (!unifiedActionTexts.try_emplace(texts.textID, texts).second)
            engine::Log::Warning("Data\tDuplicate ActionTextID " +
                                 engine::Enum<ActionTextID>::Name(texts.textID));
    }
    // Adds the ids the translation lacks and leaves those already present. The English records may
    // be moved out only now, after the loop above has finished copying from them.
    for (auto& [id, texts] : english) unifiedActionTexts.try_emplace(id, std::move(texts));
}

void LocalisationTexts::UpdateActionTexts_OLD(Localisation::Language language) {
    oldActionTexts.clear();
    for (VOVER_File::LocaID id : kOldActionTexts) {
        const std::string path = VOVER_File::Path(id, language, true);
        // These tables are read from files on disk, not through the bundle; a chapter without a
        // file is skipped.
        if (!engine::Files::Exists(path)) continue;
        CSVHelper table = CSVHelper::CreateFromFile(path, "\t");
        for (const CSVHelper::Line line : table) {
            ActionTextData texts;
            texts.SerializeFromCSV_OLD(line);
            // Plain assignment lets a later row or chapter replace an earlier one, unlike the
            // unified texts, where the first row stays.
            if (texts.actionKey != keys::ActionKey::NO_ACTION)
                oldActionTexts[texts.actionKey] = texts;
        }
    }
    RunState* controller = RunState::Current();
    if (!controller) return;
    // Hands the new texts to the loaded actions. One without a text is reset for its own key, or
    // it would keep showing the previous language.
    for (const ActionData::Ref& row : controller->allActionData) {
        if (!row) continue;
        auto it = oldActionTexts.find(row->actionKey);
        if (it != oldActionTexts.end())
            row->SetActionTexts(it->second);
        else
            row->currentActionText.Clear(row->actionKey);
    }
}

namespace {

std::map<int, std::string> StatementTexts(const CSVHelper& table, Localisation::Language language) {
    const std::string column = LanguageColumn::For(table, language);
    std::map<int, std::string> texts;
    for (const CSVHelper::Line line : table)
        if (auto id = TableCells::TryInt(line[VOVER_Const::TABLE_EntryID])) {
            // Trimmed before the test, so a cell of blanks counts as empty. Empty texts are left
            // out of the map, which lets UpdateStatements treat an empty row and a missing row
            // alike.
            std::string text = LocaTable::Trim(LocaTable::LineBreaks(line[column]));
            if (!text.empty()) texts.try_emplace(*id, std::move(text));
        }
    return texts;
}

// The ids 4, 7 and 12 become the text 4, 7, 12 for the log.
std::string IdList(const std::vector<int>& ids) {
    std::string list;
    for (int id : ids) list += (list.empty() ? "" : ", ") + std::to_string(id);
    return list;
}

}  // namespace

// A row a language leaves out or leaves empty is spoken in English; a bubble never shows a key.
void LocalisationTexts::UpdateStatements(Localisation::Language language) {
    RunState* controller = RunState::Current();
    if (!controller) return;
    const auto own =
        StatementTexts(LocaTable::Read(VOVER_File::LocaID::Statement_Ch1, language), language);
    std::map<int, std::string> english;
    if (language != Localisation::Language::English)
        english = StatementTexts(LocaTable::ReadEnglish(VOVER_File::LocaID::Statement_Ch1),
                                 Localisation::Language::English);
    // The ids are gathered first so that the log gets one message for each kind of gap instead of
    // one for each statement.
    std::vector<int> inEnglish;
    std::vector<int> without;
    for (StatementData& statement : controller->allStatementData) {
        if (auto it = own.find(statement.sID); it != own.end()) {
            statement.statement = it->second;
        } else if (auto en = english.find(statement.sID); en != english.end()) {
            statement.statement = en->second;
            inEnglish.push_back(statement.sID);
        } else {
            // Cleared, or the statement would still be spoken in the previous language.
            statement.statement.clear();
            without.push_back(statement.sID);
        }
    }
    const std::string name = engine::Enum<Localisation::Language>::Name(language);
    if (!inEnglish.empty())
        engine::Log::Warning("Loca\tStatements read in English for want of a " + name +
                             " text: " + IdList(inEnglish) + "\n");
    if (!without.empty())
        engine::Log::Error("Loca\tStatements with no text in " + name +
                           " nor in English: " + IdList(without) + "\n");
}

void LocalisationTexts::UpdateNewsTexts(Localisation::Language language,
                                        GameSystemData::Chapter chapter) {
    newsTexts.clear();
    const int index = static_cast<int>(chapter);
    // A chapter without a news table ends here with the news map empty and the weeks' own news
    // unchanged.
    if (index < 0 || index >= static_cast<int>(kNews.size())) {
        engine::Log::Warning("Undefined for " +
                             engine::Enum<GameSystemData::Chapter>::Name(chapter));
        return;
    }
    CSVHelper table = LocaTable::Read(kNews[static_cast<size_t>(index)], language);
    for (const CSVHelper::Line line : table) {
        auto id = TableCells::TryInt(line[VOVER_Const::TABLE_EntryID]);
        if (!id) continue;
        std::vector<NewsData> items = WeekData::NewsFromCSV(line);
        if (*id >= kFirstActionHeadline) {
            // The list must hold at least one item here, as only its first becomes the headline. A
            // later row for the same action replaces it.
            actionHeadlines[static_cast<keys::ActionKey>(*id)] = items.front();
        } else {
            newsTexts.try_emplace(*id, std::move(items));
        }
    }
    RunState* controller = RunState::Current();
    if (!controller) return;
    // Weeks are stored from 0 but turns count from 1, so the entry at index 2 gets the news of
    // turn 3. A week without a row receives the placeholder from GetNewsText.
    for (size_t week = 0; week < controller->allWeekData.size(); ++week)
        controller->allWeekData[week].news = GetNewsText(static_cast<int>(week) + 1);
}

void LocalisationTexts::UpdateEpilogues(Localisation::Language language) {
    epilogueVariations.clear();
    const VOVER_File::LocaID id = VOVER_File::LocaID::Individual_Epilogue;
    CSVHelper table = LocaTable::Read(id, language);
    const std::string tableName =
        LocaTable::AssetName(VOVER_File::TextIDtoFile(id, Localisation::Language::NONE), language);
    for (const CSVHelper::Line line : table) {
        std::string_view keyCell = line[VOVER_Const::TABLE_EntryID];
        auto key = TableCells::Enum<keys::EpiloguePartKey>(keyCell);
        if (!key) {
            engine::Log::Warning(tableName + ": given Table contains unknown Key: '" +
                                 std::string(keyCell) + "'\n" +
                                 VOVER_File::ShortPath(VOVER_File::Path(id, language, false)));
            continue;
        }
        std::vector<std::string> variations;
        for (std::string_view column :
             {VOVER_Const::EPILOGUE_Variation1, VOVER_Const::EPILOGUE_Variation2,
              VOVER_Const::EPILOGUE_Variation3, VOVER_Const::EPILOGUE_Variation4,
              VOVER_Const::EPILOGUE_Variation5})
            if (std::string_view cell = line[column]; !cell.empty()) variations.emplace_back(cell);
        // A row without any variation is stored as an empty list, which IndividualEpilogues
        // answers like a missing key.
        epilogueVariations.try_emplace(*key, std::move(variations));
    }
}

// The reference leads into the map, so changes made through it are kept. It outlasts later
// insertions but not the clearing in SetUnifiedActionTexts.
ActionTextData& LocalisationTexts::GetActionText(ActionTextID id) {
    auto [it, inserted] = unifiedActionTexts.try_emplace(id);
    if (inserted) it->second.Clear(id);
    return it->second;
}

std::vector<NewsData> LocalisationTexts::GetNewsText(int turn) const {
    auto it = newsTexts.find(turn);
    if (it != newsTexts.end()) return it->second;
    return {NewsData{"(News " + std::to_string(turn) + ")",
                     "Nationwide newspapers looking for translations!"}};
}

// A missing headline gives no value and a warning rather than a placeholder, so the caller has to
// handle its absence.
std::optional<NewsData> LocalisationTexts::ActionHeadline(keys::ActionKey action) const {
    auto it = actionHeadlines.find(action);
    if (it != actionHeadlines.end()) return it->second;
    engine::Log::Warning("No Newsdata for " + engine::Enum<keys::ActionKey>::Name(action));
    return std::nullopt;
}

std::vector<std::string> LocalisationTexts::IndividualEpilogues(keys::EpiloguePartKey key) const {
    auto it = epilogueVariations.find(key);
    // An empty list is treated as missing, so the caller gets at least one text and may pick from
    // the result without checking.
    if (it != epilogueVariations.end() && !it->second.empty()) return it->second;
    const std::string name = engine::Enum<keys::EpiloguePartKey>::Name(key);
    engine::Log::Warning("No Individual Epilogue Variation for given Key " + name);
    return {"(" + name + " text)"};
}
