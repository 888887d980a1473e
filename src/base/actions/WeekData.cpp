#include "base/actions/WeekData.h"

#include <cctype>
#include <charconv>

#include "base/GameTexts.h"
#include "base/TableCells.h"
#include "base/VOVER_Const.h"
#include "engine/core/Log.h"
#include "engine/io/TextTools.h"

namespace {

bool ToInt(std::string_view text, int& value) {
    if (text.empty()) return false;
    if (text.front() == '+') text.remove_prefix(1);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

int IntOrZero(std::string_view text) {
    int value = 0;
    return ToInt(text, value) ? value : 0;
}

}  // namespace

void WeekData::ParseDateCell(std::string_view cell, Date& result) {
    // Blanks in a date cell are any white space; runs of them count as one.
    std::vector<std::string_view> parts =
        engine::TextTools::SplitAny(cell, " \t\r\n", engine::TextTools::Empty::Drop);
    if (parts.size() <= 2)
        parts = engine::TextTools::Split(cell, '-', engine::TextTools::Empty::Drop);
    if (parts.size() < 3) {
        engine::Log::Error("Strange Date entry in Table: " + std::string(cell));
        return;
    }
    result.day = IntOrZero(parts[0]);
    if (auto month = TableCells::Enum<VOVER::Month>(parts[1])) {
        result.month = *month;
    } else {
        int number = 0;
        if (ToInt(parts[1], number) && number >= 1 && number <= 12)
            result.month = static_cast<VOVER::Month>(number);
        else
            engine::Log::Error("Unknown Month in Date entry: " + std::string(cell));
    }
    std::string yearText(parts[2]);
    if (yearText.size() <= 3) yearText = "19" + yearText;
    result.year = IntOrZero(yearText);
}

std::vector<NewsData> WeekData::NewsFromCells(std::string_view id,
                                              std::span<const std::string> cells) {
    const std::string fallback = "(NewsID " + std::string(id) + ")";
    constexpr size_t kShortHeadline = 30;
    std::vector<NewsData> result;
    for (const std::string& original : cells) {
        if (original.empty()) break;
        std::string cell = original;
        cell = engine::TextTools::ReplaceAll(std::move(cell), ";", ",");
        NewsData item;
        if (cell.find('@') != std::string::npos) {
            std::vector<std::string_view> parts = engine::TextTools::Split(cell, '@');
            item.newsHeadline = parts[0].empty() ? fallback : parts[0];
            item.newsText = parts[1].empty() ? fallback : parts[1];
        } else {
            if (cell.size() <= kShortHeadline) {
                item.newsHeadline = cell;
                item.newsText = fallback;
            } else {
                item.newsHeadline = fallback;
                item.newsText = cell;
            }
            item.newsText = engine::TextTools::ReplaceAll(std::move(item.newsText), "\\n", "\n");
        }
        result.push_back(std::move(item));
    }
    if (result.empty())
        result.push_back({fallback, "[check 'News_1' entry, tableNames and order]"});
    return result;
}

void WeekData::SerializeFromCSV(const CSVHelper::Line& line) {
    turn = TableCells::Int(line, VOVER_Const::DATE_TurnAndKey, turn);
    if (auto cell = line.TryCell(VOVER_Const::DATE_CalendarDate)) ParseDateCell(*cell, date);
    std::string_view event = line[VOVER_Const::DATE_HistoricEvent];
    while (!event.empty() && std::isspace(static_cast<unsigned char>(event.front())))
        event.remove_prefix(1);
    while (!event.empty() && std::isspace(static_cast<unsigned char>(event.back())))
        event.remove_suffix(1);
    historicInkEvent = std::string(event);
}

std::vector<NewsData> WeekData::NewsFromCSV(const CSVHelper::Line& weekLine) {
    std::vector<std::string> cells;
    int first = weekLine.ColumnNameToIndex(VOVER_Const::DATE_News1);
    int last = weekLine.ColumnNameToIndex(VOVER_Const::DATE_News3);
    if (first >= 0 && last >= first)
        for (int column = first; column <= last; ++column) cells.emplace_back(weekLine[column]);
    return NewsFromCells(weekLine[VOVER_Const::DATE_TurnAndKey], cells);
}

std::string WeekData::dateString() const {
    const UiTextSource* texts = UiTextSource::Current();
    const std::string month = texts ? texts->Month(date.month) : std::string();
    const std::string language = texts ? texts->LanguageAbbreviation() : std::string("en");
    if (language == "ja" || language == "sch")
        return engine::TextTools::FormatYearMonthDay(date.day, month, date.year);
    return engine::TextTools::FormatDayMonthYear(date.day, month, date.year);
}
