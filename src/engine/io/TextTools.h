#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Text helpers that must not depend on the machine's locale: UTF-8, language-aware case and
// collation (ICU), invariant numbers, and the game's date formats.
class TextTools {
public:
    // The pieces between separators, viewing `text`. Empty pieces are kept unless dropped, so
    // "a;;b" keeps its empty middle cell and "" is one empty piece. `SplitAny` splits at each
    // of several separators (white space, say).
    enum class Empty { Keep, Drop };
    static std::vector<std::string_view> Split(std::string_view text, char separator,
                                               Empty empty = Empty::Keep);
    static std::vector<std::string_view> SplitAny(std::string_view text,
                                                  std::string_view separators,
                                                  Empty empty = Empty::Keep);
    // Every occurrence, scanning on after each replacement, so a replacement that contains the
    // searched text is never searched again. An empty `from` changes nothing.
    static std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

    // UTF-8. Malformed bytes decode as U+FFFD, one per byte, so counts never stall.
    static std::vector<char32_t> CodePoints(std::string_view utf8);
    static std::size_t CodePointCount(std::string_view utf8);
    // Decodes the code point at `offset` and moves `offset` past it; false at the end.
    static bool NextCodePoint(std::string_view utf8, std::size_t& offset, char32_t& codePoint);
    static void AppendUtf8(std::string& out, char32_t codePoint);
    static bool IsValidUtf8(std::string_view utf8);

    // The first letter upper-cased (title case) by the language's rules; `language` is one of
    // the game's abbreviations (en, de, fr, sp, ru, ja, sch) or an ICU locale name.
    static std::string UpperFirst(std::string_view word, std::string_view language);
    static std::string ToUpper(std::string_view text, std::string_view language);
    static std::string ToLower(std::string_view text, std::string_view language);
    // One fixed, language-independent order (the Unicode root collation), so glossaries sort
    // the same on every machine. Negative, zero or positive like strcmp.
    static int Compare(std::string_view a, std::string_view b);
    static void SortCollated(std::vector<std::string>& texts);

    // Invariant, shortest form that reads back to the same value ("0.1", "1e-07", "-0").
    static std::string FormatFloat(float value);
    static std::string FormatDouble(double value);
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<long long> ParseInt64(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);

    // Local time in a pattern of yyyy, yy, MM, dd, HH, mm, ss with everything else literal:
    // "yyMMddHHmm", "yyMMdd_HHmm", "yyyy-MM-dd  HH : mm".
    static std::string FormatLocalTime(std::chrono::system_clock::time_point time,
                                       std::string_view pattern);
    // "30. <month name> 1933", the month name already localised by the caller.
    static std::string FormatDayMonthYear(int day, std::string_view monthName, int year);
    // "1933年2月13日": the order of Japanese and Chinese, whose month names ("2月") carry their
    // own sign while year and day take theirs from here.
    static std::string FormatYearMonthDay(int day, std::string_view monthName, int year);

    // A date cell of the date tables: "30 January 1933", "30-1-1933", "30 January 33" (a year of
    // up to three characters gets "19" in front); the month an English name or its number.
    struct TableDate {
        enum class Error { None, TooFewParts, UnknownMonth };
        int day = 0;
        int month = 0;
        int year = 0;
        Error error = Error::None;
    };
    static TableDate ParseTableDate(std::string_view cell);
    static std::string_view EnglishMonthName(int month);
};

}  // namespace engine
