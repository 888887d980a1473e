#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/CSVHelper.h"
#include "base/actions/Month.h"
#include "base/actions/NewsData.h"

// One row of a chapter's date table; row i is week i + 1.
class WeekData {
public:
    struct Date {
        int day = 0;
        VOVER::Month month = VOVER::Month::NONE;
        int year = 0;
    };

    int turn = 0;
    Date date;
    std::vector<NewsData> news;
    std::string historicInkEvent;

    void SerializeFromCSV(const CSVHelper::Line& line);
    // The items of one row of a localised news table.
    static std::vector<NewsData> NewsFromCSV(const CSVHelper::Line& weekLine);
    // "<day>. <localised month> <year>", in Japanese and Chinese "<year>年<month><day>日".
    std::string dateString() const;

    // Reads a Date cell ("30 January 1933", "30-1-33", ...). Logs and leaves `result`
    // untouched (or partly filled, for a bad month) the way the table reader expects.
    static void ParseDateCell(std::string_view cell, Date& result);

    // The News_1..News_3 cells of a news row, in column order; `id` is the row's ID cell.
    static std::vector<NewsData> NewsFromCells(std::string_view id,
                                               std::span<const std::string> cells);
};
