#include "base/actions/WeekData.h"

#include <cctype>
#include <charconv>

#include "engine/core/Log.h"
#include "base/VOVER_Const.h"
#include "base/TableCells.h"
#include "base/GameTexts.h"

namespace {

std::vector<std::string> Split(std::string_view text, char separator, bool dropEmpty) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        std::string_view piece = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!dropEmpty || !piece.empty()) parts.emplace_back(piece);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

// Blanks in a date cell are any white space; runs of them count as one.
std::vector<std::string> SplitAtBlanks(std::string_view text) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (!current.empty()) parts.push_back(std::move(current));
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) parts.push_back(std::move(current));
    return parts;
}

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

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

void WeekData::ParseDateCell(std::string_view cell, Date& result) {
    std::vector<std::string> parts = SplitAtBlanks(cell);
    if (parts.size() <= 2) parts = Split(cell, '-', true);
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
    std::string yearText = parts[2];
    if (yearText.size() <= 3) yearText = "19" + yearText;
    result.year = IntOrZero(yearText);
}

std::vector<NewsData> WeekData::NewsFromCells(std::string_view id, std::span<const std::string> cells) {
    const std::string fallback = "(NewsID " + std::string(id) + ")";
    constexpr size_t kShortHeadline = 30;
    std::vector<NewsData> result;
    for (const std::string& original : cells) {
        if (original.empty()) break;
        std::string cell = original;
        ReplaceAll(cell, ";", ",");
        NewsData item;
        if (cell.find('@') != std::string::npos) {
            std::vector<std::string> parts = Split(cell, '@', false);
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
            ReplaceAll(item.newsText, "\\n", "\n");
        }
        result.push_back(std::move(item));
    }
    if (result.empty()) result.push_back({fallback, "[check 'News_1' entry, tableNames and order]"});
    return result;
}

void WeekData::SerializeFromCSV(const CSVHelper::Line& line) {
    turn = TableCells::Int(line[VOVER_Const::DATE_TurnAndKey]);
    if (auto cell = line.TryCell(VOVER_Const::DATE_CalendarDate)) ParseDateCell(*cell, date);
    std::string_view event = line[VOVER_Const::DATE_HistoricEvent];
    while (!event.empty() && std::isspace(static_cast<unsigned char>(event.front()))) event.remove_prefix(1);
    while (!event.empty() && std::isspace(static_cast<unsigned char>(event.back()))) event.remove_suffix(1);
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
    return std::to_string(date.day) + ". " + month + " " + std::to_string(date.year);
}
