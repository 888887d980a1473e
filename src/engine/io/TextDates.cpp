#include <array>
#include <ctime>

#include "engine/io/TextTools.h"

namespace engine {
namespace {
constexpr std::array<std::string_view, 13> kMonths{
    "NONE", "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};

void AppendTwoDigits(std::string& out, int value) {
    out += static_cast<char>('0' + (value / 10) % 10);
    out += static_cast<char>('0' + value % 10);
}

}  // namespace

std::string TextTools::FormatLocalTime(std::chrono::system_clock::time_point time,
                                       std::string_view pattern) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        auto rest = pattern.substr(i);
        if (rest.starts_with("yyyy")) {
            out += std::to_string(local.tm_year + 1900);
            i += 4;
        } else if (rest.starts_with("yy")) {
            AppendTwoDigits(out, (local.tm_year + 1900) % 100);
            i += 2;
        } else if (rest.starts_with("MM")) {
            AppendTwoDigits(out, local.tm_mon + 1);
            i += 2;
        } else if (rest.starts_with("dd")) {
            AppendTwoDigits(out, local.tm_mday);
            i += 2;
        } else if (rest.starts_with("HH")) {
            AppendTwoDigits(out, local.tm_hour);
            i += 2;
        } else if (rest.starts_with("mm")) {
            AppendTwoDigits(out, local.tm_min);
            i += 2;
        } else if (rest.starts_with("ss")) {
            AppendTwoDigits(out, local.tm_sec);
            i += 2;
        } else {
            out += pattern[i++];
        }
    }
    return out;
}

std::string TextTools::FormatDayMonthYear(int day, std::string_view monthName, int year) {
    return std::to_string(day) + ". " + std::string(monthName) + " " + std::to_string(year);
}

std::string TextTools::FormatYearMonthDay(int day, std::string_view monthName, int year) {
    return std::to_string(year) + "年" + std::string(monthName) + std::to_string(day) + "日";
}

std::string_view TextTools::EnglishMonthName(int month) {
    return month >= 0 && month <= 12 ? kMonths[static_cast<size_t>(month)] : std::string_view();
}

TextTools::TableDate TextTools::ParseTableDate(std::string_view cell) {
    TableDate date;
    auto parts = Split(cell, ' ', Empty::Drop);
    if (parts.size() <= 2) parts = Split(cell, '-', Empty::Drop);
    if (parts.size() < 3) {
        date.error = TableDate::Error::TooFewParts;
        return date;
    }
    date.day = ParseInt(parts[0]).value_or(0);
    date.month = -1;
    for (size_t m = 0; m < kMonths.size(); ++m)
        if (parts[1] == kMonths[m]) date.month = static_cast<int>(m);
    if (date.month < 0) {
        auto number = ParseInt(parts[1]);
        date.month = number && *number >= 0 && *number <= 12 ? *number : 0;
        if (!number || *number < 0 || *number > 12) date.error = TableDate::Error::UnknownMonth;
    }
    std::string year(parts[2]);
    if (year.size() <= 3) year = "19" + year;
    date.year = ParseInt(year).value_or(0);
    return date;
}

}  // namespace engine
