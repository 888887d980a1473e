#include <gtest/gtest.h>

#include "base/CSVHelper.h"
#include "base/actions/QuirkData.h"
#include "base/actions/StatementData.h"
#include "engine/core/Log.h"

namespace {

using Quirk = QuirkData::QuirkKey;

class QuirkTableTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    engine::LogCapture log;
    std::vector<QuirkData> allQuirks;
    std::vector<Quirk> available;
};

}  // namespace

TEST_F(QuirkTableTest, RowsMarkedNotForMemberAreKnownButNeverFree) {
    auto table = CSVHelper::CreateFromString(
        "ID\tNotForMember\tEnglish\nLeader\t\tLeader\nYou\tx\tYou\nCalm\t\tCalm\n", "\t");
    QuirkData::LoadTable(table, allQuirks, available);
    ASSERT_EQ(allQuirks.size(), 3u);
    EXPECT_FALSE(allQuirks[1].forMembers);
    EXPECT_EQ(available, (std::vector<Quirk>{Quirk::Leader, Quirk::Calm}));
}

TEST_F(QuirkTableTest, ARepeatedLoadLeavesOneCopyOfEveryRow) {
    auto table = CSVHelper::CreateFromString("ID\tNotForMember\nLeader\t\nCalm\t\n", "\t");
    QuirkData::LoadTable(table, allQuirks, available);
    available.erase(available.begin());
    QuirkData::LoadTable(table, allQuirks, available);
    EXPECT_EQ(allQuirks.size(), 2u);
    EXPECT_EQ(available, (std::vector<Quirk>{Quirk::Leader, Quirk::Calm}));
}

TEST_F(QuirkTableTest, AnUnknownQuirkNameWarnsAndReadsAsNone) {
    EXPECT_EQ(QuirkData::QuirkKeyFromString("leader"), Quirk::none);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Quirk\tNo Quirk found for quirk name leader\n"));
    EXPECT_EQ(QuirkData::QuirkKeyFromString("Party_hack"), Quirk::Party_hack);
}

namespace {

class StatementTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        auto table = CSVHelper::CreateFromString(
            "ID\tDefault\tWeek\tHeat\tSkill\tPoliticalView\tEnglish\n"
            "1\tFalse\t-1\tany\tokay\tany\tfit\n"
            "2\tFalse\t-1\tany\tokay\tCommunist\tcommunist only\n"
            "3\tfalse\t-1\tlow\tany\tany\theat low\n"
            "4\tTRUE\t3\tany\tany\tCommunist;Social Democrat\tweek three\n"
            "5\tFalse\t-1\tany\tokay\tany\tfit again\n"
            "6\tFalse\t-1\tscorching\tany\tany\tbad heat\n",
            "\t");
        rows = StatementData::LoadTable(table);
        for (auto& row : rows) row.statement = "s" + std::to_string(row.sID);
    }
    engine::LogCapture log;
    std::vector<StatementData> rows;
};

}  // namespace

TEST_F(StatementTest, CellsAreReadWithSpacesRemovedFromTheView) {
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_TRUE(rows[3].defaultStatement);
    EXPECT_EQ(rows[3].week, 3);
    EXPECT_EQ(rows[3].politicalView, "Communist;SocialDemocrat");
    EXPECT_EQ(rows[2].heat, HeatLevel::low);
    EXPECT_EQ(rows[5].heat, HeatLevel::any);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Unknown Heatlevel scorching in StatementData."));
}

TEST_F(StatementTest, AllFiveConditionsMustMatch) {
    struct Case {
        bool isDefault;
        int week;
        HeatLevel heat;
        std::string skill;
        std::string view;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {false, -1, HeatLevel::any, "okay", "NONE", {"s1", "s5"}},
        {false, -1, HeatLevel::any, "okay", "Communist", {"s2"}},
        {false, -1, HeatLevel::low, "any", "NONE", {"s3"}},
        {true, 3, HeatLevel::any, "any", "SocialDemocrat", {"s4"}},
        {true, 3, HeatLevel::any, "any", "Communist", {"s4"}},
        {true, 3, HeatLevel::any, "any", "Anarchist", {}},
        {false, -1, HeatLevel::very_low, "any", "NONE", {}},
        {false, 0, HeatLevel::any, "okay", "NONE", {}},
        {false, -1, HeatLevel::any, "Okay", "NONE", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StatementData::Select(rows, c.isDefault, c.week, c.heat, c.skill, c.view),
                  c.expected)
            << c.skill << " " << c.view;
}

TEST_F(StatementTest, NoMatchWarnsWithTheRequest) {
    log.Clear();
    EXPECT_TRUE(
        StatementData::Select(rows, true, 3, HeatLevel::high, "good", "Monarchist").empty());
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning,
                     "no statements to return on parameters True, 3, high, good, Monarchist"));
}
