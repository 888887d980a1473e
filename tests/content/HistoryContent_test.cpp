#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/CSVHelper.h"
#include "base/keys/Language.h"
#include "support/ContentSource.h"

namespace {

namespace fs = std::filesystem;
using keys::Language;

fs::path Content() { return fs::path(ContentSource::SourceDir()) / "content"; }

CSVHelper Table(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return CSVHelper::CreateFromString(text.str(), file.extension() == ".csv" ? "," : "\t");
}

fs::path LanguageTable(Language language, const std::string& name) {
    const std::string abbreviation = keys::Abbreviation(language);
    return Content() / "localisation" / abbreviation / (name + "_" + abbreviation + ".tsv");
}

// Every cell of a table's rows, those with an id in `ids` only when `ids` is given.
std::vector<std::string> Cells(const CSVHelper& table, const std::set<std::string>* ids = nullptr) {
    std::vector<std::string> cells;
    for (const CSVHelper::Line line : table) {
        if (ids && !ids->count(std::string(line["ID"]))) continue;
        for (const std::string& cell : line.ToStrings()) cells.push_back(cell);
    }
    return cells;
}

// The text ids the actions of a chapter use; a cell may name several, parted by ';'.
std::set<std::string> ActionTextIds(int chapter) {
    std::set<std::string> ids;
    const CSVHelper actions =
        Table(Content() / "datatables" / ("actiondata_ch" + std::to_string(chapter) + ".csv"));
    for (const CSVHelper::Line line : actions) {
        std::string cell(line["UsedTextID"]);
        for (size_t start = 0, end; start <= cell.size(); start = end + 1) {
            end = cell.find(';', start);
            if (end == std::string::npos) end = cell.size();
            if (end > start) ids.insert(cell.substr(start, end - start));
        }
    }
    return ids;
}

struct Words {
    Language language;
    std::vector<std::string> curfew;
    std::vector<std::string> transistor;
};

void PrintTo(const Words& words, std::ostream* out) {
    *out << engine::Enum<Language>::Name(words.language);
}

// How each language would write the two words; the lower-case stem catches both cases where
// a language capitalises.
const std::vector<Words>& EveryLanguage() {
    static const std::vector<Words> words{
        {Language::English, {"curfew"}, {"ransistor"}},
        {Language::German, {"usgangssperre"}, {"ransistor"}},
        {Language::French, {"couvre-feu"}, {"ransistor"}},
        {Language::Spanish, {"toque de queda"}, {"ransistor"}},
        {Language::Russian, {"омендантск"}, {"ранзистор"}},
        {Language::Japanese, {"外出禁止"}, {"トランジスタ"}},
        {Language::SimplifiedChinese, {"宵禁"}, {"晶体管"}},
    };
    return words;
}

bool Mentions(const std::vector<std::string>& cells, const std::string& word, std::string& where) {
    for (const std::string& cell : cells)
        if (cell.find(word) != std::string::npos) {
            where = cell;
            return true;
        }
    return false;
}

class HistoryContentTest : public ::testing::TestWithParam<Words> {};

// Berlin had no curfew in 1933 or 1936: the bars had their closing time, nothing more.
TEST_P(HistoryContentTest, theFirstTwoChaptersKnowNoCurfew) {
    const Language language = GetParam().language;
    std::vector<std::string> cells =
        Cells(Table(LanguageTable(language, "Statement/Statement_Ch1")));
    for (int chapter : {1, 2}) {
        const std::set<std::string> ids = ActionTextIds(chapter);
        for (const std::string& cell :
             Cells(Table(LanguageTable(language, "ActionText/ActionText")), &ids))
            cells.push_back(cell);
        for (const std::string& cell :
             Cells(Table(LanguageTable(language, "News/News_ch" + std::to_string(chapter)))))
            cells.push_back(cell);
    }
    ASSERT_GT(cells.size(), 100u);
    std::string where;
    for (const std::string& word : GetParam().curfew)
        EXPECT_FALSE(Mentions(cells, word, where)) << where;
}

// The transistor came in 1947; a radio of the years the game tells is built with valves.
TEST_P(HistoryContentTest, theRadioPartsAreValves) {
    const CSVHelper tooltips = Table(LanguageTable(GetParam().language, "Tooltips"));
    const std::set<std::string> item{"Item_TRANSISTOR"};
    const std::vector<std::string> cells = Cells(tooltips, &item);
    ASSERT_GE(cells.size(), 3u) << "the item has its name and its description";
    std::string where;
    for (const std::string& word : GetParam().transistor)
        EXPECT_FALSE(Mentions(cells, word, where)) << where;
}

INSTANTIATE_TEST_SUITE_P(Content, HistoryContentTest, ::testing::ValuesIn(EveryLanguage()),
                         [](const auto& info) {
                             return engine::Enum<Language>::Name(info.param.language);
                         });

// The news can only tell what a reader of the time could learn: the meeting at the lake in
// January 1942 was secret, and the deserters hung from the lamp posts in the last weeks of
// April 1945, not in February.
TEST(HistoryNews, theNewsTellsOnlyWhatCouldBeKnownAndWhenItHappened) {
    for (const Words& words : EveryLanguage()) {
        const std::string name = engine::Enum<Language>::Name(words.language);
        for (int chapter = 1; chapter <= 4; ++chapter) {
            const CSVHelper news =
                Table(LanguageTable(words.language, "News/News_ch" + std::to_string(chapter)));
            std::string where;
            EXPECT_FALSE(Mentions(Cells(news), "Wannsee", where)) << name << ": " << where;
            EXPECT_FALSE(Mentions(Cells(news), "Ванзе", where)) << name << ": " << where;
            EXPECT_FALSE(Mentions(Cells(news), "ヴァンゼー", where)) << name << ": " << where;
            EXPECT_FALSE(Mentions(Cells(news), "万湖", where)) << name << ": " << where;
        }
    }
    const CSVHelper lastYear = Table(LanguageTable(Language::English, "News/News_ch4"));
    int hanged = 0;
    for (const CSVHelper::Line line : lastYear)
        for (const std::string& cell : line.ToStrings())
            if (cell.find("lamp post") != std::string::npos) {
                ++hanged;
                // Week 18 of the last chapter is the week of 15 April 1945.
                EXPECT_GE(std::stoi(std::string(line["ID"])), 18) << cell;
            }
    EXPECT_EQ(hanged, 1);
}

}  // namespace
