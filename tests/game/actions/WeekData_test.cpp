#include "base/actions/WeekData.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "base/GameTexts.h"
#include "engine/core/Log.h"

namespace {

class WeekDataTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    engine::LogCapture log;
};

// February in a language's own calendar words, as the UI table gives them.
class FebruaryWords : public UiTextSource {
public:
    std::string language;
    std::string february;
    std::string GetText(std::string_view id) const override { return std::string(id); }
    std::string Month(VOVER::Month month) const override {
        return month == VOVER::Month::February ? february : std::string("?");
    }
    std::string LanguageAbbreviation() const override { return language; }
};

}  // namespace

TEST_F(WeekDataTest, EveryAcceptedDateFormGivesTheSameDate) {
    for (const char* cell : {"30 January 1933", "30-1-1933", "30 January 33", "30-January-1933",
                             "30 1 1933", " 30  January 1933 "}) {
        WeekData::Date date;
        WeekData::ParseDateCell(cell, date);
        EXPECT_EQ(date.day, 30) << cell;
        EXPECT_EQ(date.month, VOVER::Month::January) << cell;
        EXPECT_EQ(date.year, 1933) << cell;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(WeekDataTest, ADateWithTooFewPartsIsLoggedAndLeftUnset) {
    WeekData::Date date;
    WeekData::ParseDateCell("1933", date);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Strange Date entry in Table: 1933"));
    EXPECT_EQ(date.day, 0);
    EXPECT_EQ(date.year, 0);
}

TEST_F(WeekDataTest, AnUnknownMonthIsLoggedButDayAndYearAreKept) {
    WeekData::Date date;
    WeekData::ParseDateCell("3 Brumaire 1934", date);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Unknown Month in Date entry: 3 Brumaire 1934"));
    EXPECT_EQ(date.day, 3);
    EXPECT_EQ(date.month, VOVER::Month::NONE);
    EXPECT_EQ(date.year, 1934);
}

TEST_F(WeekDataTest, NewsCellsSplitIntoHeadlineAndText) {
    struct Case {
        std::vector<std::string> cells;
        std::vector<std::pair<std::string, std::string>> expected;
    };
    const std::string check = "[check 'News_1' entry, tableNames and order]";
    const std::string longText = "Workers stop the presses in the north of the city";
    const Case cases[] = {
        {{"Strike@Workers stop; the city is quiet"},
         {{"Strike", "Workers stop, the city is quiet"}}},
        {{"@"}, {{"(NewsID 7)", "(NewsID 7)"}}},
        {{"Short headline"}, {{"Short headline", "(NewsID 7)"}}},
        {{longText + "\\nagain"}, {{"(NewsID 7)", longText + "\nagain"}}},
        {{"A@b@c", "", "Never read"}, {{"A", "b"}}},
        {{"", "Skipped too"}, {{"(NewsID 7)", check}}},
        {{}, {{"(NewsID 7)", check}}},
    };
    for (const Case& c : cases) {
        auto news = WeekData::NewsFromCells("7", c.cells);
        ASSERT_EQ(news.size(), c.expected.size());
        for (size_t i = 0; i < news.size(); ++i) {
            EXPECT_EQ(news[i].newsHeadline, c.expected[i].first);
            EXPECT_EQ(news[i].newsText, c.expected[i].second);
        }
    }
}

// The newspaper and the calendar show this line: Japanese and Chinese readers expect the year
// first, every other language keeps the day in front.
TEST_F(WeekDataTest, TheDateLineFollowsTheLanguagesOrder) {
    struct Case {
        const char* language;
        const char* february;
        const char* expected;
    };
    const Case cases[] = {
        {"en", "February", "13. February 1933"}, {"de", "Februar", "13. Februar 1933"},
        {"fr", "février", "13. février 1933"},   {"ru", "февраля", "13. февраля 1933"},
        {"ja", "2月", "1933年2月13日"},          {"sch", "2月", "1933年2月13日"},
    };
    WeekData week;
    week.date = {13, VOVER::Month::February, 1933};
    for (const Case& c : cases) {
        FebruaryWords words;
        words.language = c.language;
        words.february = c.february;
        EXPECT_EQ(week.dateString(), c.expected) << c.language;
    }
}
