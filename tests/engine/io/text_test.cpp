#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

#include "engine/io/TextTools.h"

namespace {
using engine::TextTools;

TEST(Text, Utf8CodePointsAndCounts) {
    EXPECT_EQ(TextTools::CodePointCount("Grüße"), 5u);
    EXPECT_EQ(TextTools::CodePointCount("東京"), 2u);
    EXPECT_EQ(TextTools::CodePoints("a\xF0\x9F\x98\x80"), (std::vector<char32_t>{U'a', 0x1F600}));
    // Malformed bytes count one each and decode as the replacement character.
    EXPECT_EQ(TextTools::CodePoints("a\xC3"), (std::vector<char32_t>{U'a', 0xFFFD}));
    EXPECT_EQ(TextTools::CodePoints("\xC0\xAF"), (std::vector<char32_t>{0xFFFD, 0xFFFD}))
        << "overlong";
    EXPECT_EQ(TextTools::CodePoints("\xED\xA0\x80").size(), 3u) << "surrogate";
    EXPECT_TRUE(TextTools::IsValidUtf8("Москва \xEF\xBF\xBD"));
    EXPECT_FALSE(TextTools::IsValidUtf8("\xFF"));
    std::string built;
    for (char32_t c : TextTools::CodePoints("Ža東😀")) TextTools::AppendUtf8(built, c);
    EXPECT_EQ(built, "Ža東😀");
}

TEST(Text, UpperFirstFollowsEachLanguage) {
    const struct {
        const char* word;
        const char* language;
        const char* expected;
    } cases[] = {
        {"strike", "en", "Strike"},  {"über", "de", "Über"},
        {"ßtraße", "de", "Sstraße"}, {"état", "fr", "État"},
        {"ñandú", "sp", "Ñandú"},    {"москва", "ru", "Москва"},
        {"東京", "ja", "東京"},      {"上海", "sch", "上海"},
        {"ǆungla", "en", "ǅungla"},  {"e\xCC\x81t\xC3\xA9", "fr", "E\xCC\x81t\xC3\xA9"},
        {"iNSIDE", "en", "INSIDE"},  {"", "en", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextTools::UpperFirst(c.word, c.language), c.expected) << c.word;
    EXPECT_EQ(TextTools::ToUpper("straße", "de"), "STRASSE");
}

TEST(Text, CollationIsFixedAndIgnoresTheMachine) {
    std::vector<std::string> entries = {"Zeitung", "arrest",     "Äther", "Bahnhof",
                                        "apple",   "Österreich", "Ort"};
    TextTools::SortCollated(entries);
    EXPECT_EQ(entries, (std::vector<std::string>{"apple", "arrest", "Äther", "Bahnhof", "Ort",
                                                 "Österreich", "Zeitung"}));
    EXPECT_LT(TextTools::Compare("a", "B"), 0);
    EXPECT_GT(TextTools::Compare("b", "A"), 0);
    EXPECT_NE(TextTools::Compare("a", "A"), 0) << "no two different texts compare equal";
    EXPECT_EQ(TextTools::Compare("x", "x"), 0);
}

TEST(Text, InvariantNumbersAreShortestAndExact) {
    EXPECT_EQ(TextTools::FormatFloat(0.1f), "0.1");
    EXPECT_EQ(TextTools::FormatFloat(1e-7f), "1e-07");
    EXPECT_EQ(TextTools::FormatDouble(0.1), "0.1");
    EXPECT_EQ(TextTools::FormatDouble(-0.0), "-0");
    EXPECT_EQ(TextTools::FormatFloat(3.4028235e38f), "3.4028235e+38");
    EXPECT_EQ(TextTools::FormatDouble(1234567.0), "1234567");
    EXPECT_EQ(TextTools::ParseDouble("0.30000000000000004"), 0.30000000000000004);
    EXPECT_EQ(TextTools::ParseFloat("+2.5"), 2.5f);
    EXPECT_EQ(TextTools::ParseInt("-12"), -12);
    for (const char* bad : {"", "1,5", "12a", " 1", "+-1", "0x10", "1e999"})
        EXPECT_EQ(TextTools::ParseDouble(bad), std::nullopt) << bad;
    EXPECT_EQ(TextTools::ParseInt("2147483648"), std::nullopt);
    EXPECT_EQ(TextTools::ParseInt("1.0"), std::nullopt);
}

TEST(Text, TheGamesDateFormats) {
    std::tm local{};
    local.tm_year = 2025 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 7;
    local.tm_hour = 8;
    local.tm_min = 5;
    local.tm_sec = 9;
    local.tm_isdst = -1;
    auto when = std::chrono::system_clock::from_time_t(std::mktime(&local));
    EXPECT_EQ(TextTools::FormatLocalTime(when, "yyMMddHHmm"), "2512070805");
    EXPECT_EQ(TextTools::FormatLocalTime(when, "yyMMdd_HHmm"), "251207_0805");
    EXPECT_EQ(TextTools::FormatLocalTime(when, "yyyy-MM-dd  HH : mm"), "2025-12-07  08 : 05");
    EXPECT_EQ(TextTools::FormatDayMonthYear(30, "Januar", 1933), "30. Januar 1933");
}

TEST(Text, DateTableCells) {
    for (const char* cell : {"30 January 1933", "30-1-1933", "30 January 33", "30  January 1933"}) {
        auto date = TextTools::ParseTableDate(cell);
        EXPECT_EQ(date.error, TextTools::TableDate::Error::None) << cell;
        EXPECT_EQ(std::tuple(date.day, date.month, date.year), std::tuple(30, 1, 1933)) << cell;
    }
    EXPECT_EQ(TextTools::ParseTableDate("1933").error, TextTools::TableDate::Error::TooFewParts);
    EXPECT_EQ(TextTools::ParseTableDate("1 Brumaire 1933").error,
              TextTools::TableDate::Error::UnknownMonth);
    EXPECT_EQ(TextTools::ParseTableDate("5 12 1932").month, 12);
    EXPECT_EQ(TextTools::EnglishMonthName(2), "February");
}

}  // namespace

TEST(TextSplit, piecesBetweenSeparatorsKeepOrDropTheEmptyOnes) {
    using T = engine::TextTools;
    using Pieces = std::vector<std::string_view>;
    EXPECT_EQ(T::Split("a;;b;", ';'), (Pieces{"a", "", "b", ""}));
    EXPECT_EQ(T::Split("a;;b;", ';', T::Empty::Drop), (Pieces{"a", "b"}));
    EXPECT_EQ(T::Split("", ';'), (Pieces{""}));
    EXPECT_EQ(T::Split("", ';', T::Empty::Drop), Pieces{});
    EXPECT_EQ(T::Split("no separator", ';'), (Pieces{"no separator"}));
    EXPECT_EQ(T::SplitAny("30\t January  1933\r\n", " \t\r\n", T::Empty::Drop),
              (Pieces{"30", "January", "1933"}));
}

TEST(TextSplit, replacingEveryOccurrenceNeverRescansWhatWasPutIn) {
    using T = engine::TextTools;
    EXPECT_EQ(T::ReplaceAll("a;b;c", ";", ","), "a,b,c");
    EXPECT_EQ(T::ReplaceAll("{x}{x}", "{x}", "{x}{x}"), "{x}{x}{x}{x}");
    EXPECT_EQ(T::ReplaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(T::ReplaceAll("unchanged", "", "x"), "unchanged");
}
