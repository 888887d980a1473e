/*
 * Checks the content files directly, without starting the game. The FIND_MEMBER row of a chapter's
 * action table gives a text id, and that id is then looked up in the action texts of each
 * language. Rows reads a file below the content folder and cuts its lines into cells with Split.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/ContentSource.h"

namespace {

// A trailing empty cell is dropped, since getline finds nothing after the last separator: "a,,b"
// gives three cells, but "a,b," only two. Quotes have no meaning here, so a quoted comma splits
// too.
std::vector<std::string> Split(const std::string& line, char separator) {
    std::vector<std::string> cells;
    std::stringstream stream(line);
    for (std::string cell; std::getline(stream, cell, separator);) cells.push_back(cell);
    return cells;
}

std::vector<std::vector<std::string>> Rows(const std::string& relative, char separator) {
    // A file that can't be opened yields no rows rather than an error, so callers have to check
    // for emptiness or count their matches.
    std::ifstream file(ContentSource::SourceDir() + "/content/" + relative);
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(file, line);)
        if (!line.empty()) rows.push_back(Split(line, separator));
    return rows;
}

// Every chapter lets the group look for people, so the hire screens can be reached in each,
// and the action's texts are written in every language.
TEST(FindMemberContentTest, everyChapterHasAFindMemberActionWithItsTextsInEveryLanguage) {
    const char* languages[] = {"en", "de", "fr", "sp", "ru", "ja", "sch"};
    for (int chapter = 1; chapter <= 4; ++chapter) {
        const auto table = Rows("datatables/actiondata_ch" + std::to_string(chapter) + ".csv", ',');
        ASSERT_FALSE(table.empty()) << "chapter " << chapter;
        std::vector<std::string> textIds;
        for (const auto& row : table)
            if (row.size() > 4 && row[1] == "FIND_MEMBER") textIds.push_back(row[4]);
        ASSERT_EQ(textIds.size(), 1u) << "chapter " << chapter;
        for (const char* language : languages) {
            const auto texts = Rows(std::string("localisation/") + language +
                                        "/ActionText/ActionText_" + language + ".tsv",
                                    '\t');
            int found = 0;
            for (const auto& row : texts) {
                if (row.empty() || row[0] != textIds[0]) continue;
                ++found;
                ASSERT_EQ(row.size(), 7u) << textIds[0] << " in " << language;
                for (const std::string& cell : row) EXPECT_FALSE(cell.empty()) << textIds[0];
            }
            EXPECT_EQ(found, 1) << textIds[0] << " in " << language;
        }
    }
}

}  // namespace
