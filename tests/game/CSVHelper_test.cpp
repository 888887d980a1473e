/*
 * Pins down how delimited text becomes a table and how its cells become numbers and booleans. Each
 * case builds a small table from a string and reads it back by row and column name, with the
 * expected results covering line endings, gaps in the header, short lines and absent columns. The
 * general rule is that unusable input reads as an empty cell, zero or false, while the Try
 * variants let a caller notice it.
 */
#include "base/CSVHelper.h"

#include <gtest/gtest.h>

#include "base/TableCells.h"
#include "engine/core/Log.h"

namespace {

TEST(CSVHelperTest, ReadsCellsByColumnNameWithEitherLineEnding) {
    // With the second text a carriage return left on the line would end up in the last column's
    // name and in "Anna".
    for (const char* text : {"ID,Name\n1,Anna\n", "ID,Name\r\n1,Anna\r\n"}) {
        CSVHelper table = CSVHelper::CreateFromString(text, ",");
        ASSERT_EQ(table.Length(), 1) << text;
        EXPECT_EQ(table.ColumnNameToIndex("ID"), 0);
        EXPECT_EQ(table.ColumnNameToIndex("Name"), 1);
        EXPECT_EQ(table[0]["Name"], "Anna");
    }
}

TEST(CSVHelperTest, SeparatorFollowsTheFileEnding) {
    // The separator is the caller's choice, and the other character is then ordinary text inside a
    // cell.
    CSVHelper tabs = CSVHelper::CreateFromString("ID\tText\n7\tone, two\n", "\t");
    EXPECT_EQ(tabs[0]["Text"], "one, two");
    CSVHelper commas = CSVHelper::CreateFromString("ID,Text\n7,one\ttwo\n", ",");
    EXPECT_EQ(commas[0]["Text"], "one\ttwo");
}

TEST(CSVHelperTest, BlankLinesVanishButALoneCarriageReturnIsALine) {
    // Empty lines are dropped, even before the header, but the lone carriage return stays as a row
    // with one empty cell. That makes three rows: 1, the blank one, and 2.
    CSVHelper table = CSVHelper::CreateFromString("\n\nID,Name\n1,A\n\r\n2,B\n\n\n", ",");
    ASSERT_EQ(table.Length(), 3);
    EXPECT_EQ(table[1].CellCount(), 1);
    EXPECT_EQ(table[1]["ID"], "");
    EXPECT_EQ(table[2]["Name"], "B");
}

TEST(CSVHelperTest, HeaderGapsTrimmedNamesAndUntouchedDataSpaces) {
    // The nameless second column is left out of Columns but keeps its position, so Name has index
    // 2 and not 1. Trimming applies to the header only.
    CSVHelper table = CSVHelper::CreateFromString("ID,, Name \n1,x, Anna \n", ",");
    EXPECT_EQ(table.ColumnNameToIndex("ID"), 0);
    EXPECT_EQ(table.ColumnNameToIndex("Name"), 2);
    EXPECT_EQ(table.Columns(), (std::vector<std::string>{"ID", "Name"}));
    EXPECT_EQ(table[0]["Name"], " Anna ");
}

TEST(CSVHelperTest, NoQuotingAndTrailingSeparatorsKeepEmptyCells) {
    // Quotes have no special meaning, so the comma inside them splits the cell, and the trailing
    // comma adds an empty third one.
    CSVHelper table = CSVHelper::CreateFromString("A,B,C\n\"x,y\",\n", ",");
    EXPECT_EQ(table[0]["A"], "\"x");
    EXPECT_EQ(table[0]["B"], "y\"");
    EXPECT_EQ(table[0]["C"], "");
    EXPECT_EQ(table[0].CellCount(), 3);
}

TEST(CSVHelperTest, MultiValueCellsSplitAtSemicolonsByTheirReader) {
    CSVHelper table = CSVHelper::CreateFromString("ID,Boni\n1,Communist;Worker;Plotter\n", ",");
    EXPECT_EQ(table[0]["Boni"], "Communist;Worker;Plotter");
}

TEST(CSVHelperTest, ShortLinesAndMissingColumnsReadEmptyWithoutLosingTheTable) {
    // The line for Anna has two cells and Age is the third column: the index operator gives an
    // empty string, while TryCell tells that the cell is absent. A row number past the end reads
    // empty too.
    CSVHelper table = CSVHelper::CreateFromString("ID,Name,Age\n1,Anna\n2,Berta,30\n", ",");
    ASSERT_EQ(table.Length(), 2);
    EXPECT_EQ(table[0]["Age"], "");
    EXPECT_FALSE(table[0].TryCell("Age").has_value());
    EXPECT_EQ(table[1]["Age"], "30");
    EXPECT_EQ(table[1]["Missing"], "");
    EXPECT_EQ(table.ColumnNameToIndex("Missing"), -1);
    EXPECT_FALSE(table.Contains("Missing"));
    EXPECT_EQ(table[5]["ID"], "");
}

TEST(CSVHelperTest, AColumnTheHeaderLacksIsReportedOncePerTableAndAShortLineNotAtAll) {
    engine::LogCapture log;
    engine::Log::SetEcho(false);
    CSVHelper table = CSVHelper::CreateFromString("ID,Name,Age\n1,Anna\n2,Berta,30\n", ",");
    table.SetName("people.csv");
    // Both rows ask for Birthplace, yet a single error is expected; Age is in the header, so
    // Anna's short line adds none.
    for (const CSVHelper::Line line : table) {
        EXPECT_EQ(line["Age"], line.TryCell("Age").value_or(""));
        EXPECT_EQ(line["Birthplace"], "");
    }
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "people.csv has no column Birthplace; its cells read empty"));
    // A table without a header would lack every column, so it reports none; the count stays at the
    // one error from above.
    CSVHelper absent = CSVHelper::CreateFromString("", ",");
    CSVHelper::Line nothing = absent[0];
    EXPECT_EQ(nothing["Birthplace"], "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u)
        << "a missing table is its reader's to report";
}

TEST(CSVHelperTest, EmptyTextAndHeaderOnly) {
    CSVHelper empty = CSVHelper::CreateFromString("", ",");
    EXPECT_EQ(empty.Length(), 0);
    EXPECT_TRUE(empty.Columns().empty());
    int visited = 0;
    // The added 1 makes even a line without cells count as visited.
    for (const CSVHelper::Line line : empty) visited += line.CellCount() + 1;
    EXPECT_EQ(visited, 0);
    CSVHelper header = CSVHelper::CreateFromString("ID,Name", ",");
    EXPECT_EQ(header.Length(), 0);
    EXPECT_EQ(header.Columns().size(), 2u);
}

TEST(CSVHelperTest, RemoveInvisibleFirstChar) {
    struct Case {
        std::string in, out;
    };
    // The byte order mark is three bytes but goes as one character. A leading letter, digit, dot
    // or underscore is kept.
    for (const Case& c :
         {Case{"\xEF\xBB\xBFID,Name", "ID,Name"}, Case{"#ID", "ID"}, Case{" ID", "ID"},
          Case{"ID", "ID"}, Case{"7x", "7x"}, Case{".x", ".x"}, Case{"_x", "_x"}, Case{"", ""}}) {
        EXPECT_EQ(CSVHelper::RemoveInvisibleFirstChar(c.in), c.out) << c.in;
    }
}

TEST(CSVHelperTest, LineSettersReplaceCells) {
    CSVHelper table = CSVHelper::CreateFromString("ID,Name\n1,Anna\n", ",");
    // The line is a temporary, but it writes into the table, as the fresh lookup and the text
    // output show.
    table[0].Set("Name", "Clara");
    EXPECT_EQ(table[0]["Name"], "Clara");
    EXPECT_EQ(table.ToString(","), "ID,Name\n1,Clara\n");
}

TEST(TableCellsTest, NumbersThatDoNotParseReadAsZero) {
    EXPECT_EQ(TableCells::Int("42"), 42);
    EXPECT_EQ(TableCells::Int("-3"), -3);
    // The whole cell has to parse: 12.5 does not become 12, and 1,5 does not become 1.
    EXPECT_EQ(TableCells::Int("12.5"), 0);
    EXPECT_EQ(TableCells::Int("abc"), 0);
    EXPECT_EQ(TableCells::Int(""), 0);
    EXPECT_FLOAT_EQ(TableCells::Float("0.25"), 0.25f);
    EXPECT_FLOAT_EQ(TableCells::Float("1,5"), 0.0f);
    EXPECT_FLOAT_EQ(TableCells::Float("x"), 0.0f);
    for (const char* unusable : {"NaN", "nan", "inf", "-infinity", "1e999", "1e38x"})
        EXPECT_FALSE(TableCells::TryFloat(unusable)) << unusable;
    // Too large for a 32-bit int, so it is refused and not wrapped.
    EXPECT_FALSE(TableCells::TryInt("99999999999"));
}

TEST(CSVHelperTest, AByteOrderMarkDoesNotHideTheFirstColumn) {
    // If the mark stayed, it would be part of the first column's name and a lookup of ID would
    // find nothing.
    const CSVHelper table = CSVHelper::CreateFromString("\xEF\xBB\xBFID,Name\n1,Anna\n", ",");
    EXPECT_TRUE(table.Contains("ID"));
    EXPECT_EQ(table[0]["ID"], "1");
}

TEST(TableCellsTest, BooleansInAnyCase) {
    for (const char* yes : {"True", "true", "TRUE", "tRuE"})
        EXPECT_TRUE(TableCells::Bool(yes)) << yes;
    // Only the word true counts, so 1 and yes are false.
    for (const char* no : {"False", "false", "FALSE", "", "1", "yes"})
        EXPECT_FALSE(TableCells::Bool(no)) << no;
}

}  // namespace
