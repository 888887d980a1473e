/*
 * Holds the news tables of each translation against the English ones, cell by cell. Rows reads one
 * table out of a language's bundle into a map by row ID, and the test walks the English map and
 * looks each row up in the translated one. A filled English cell demands a text of its own with
 * the same tokens; an empty one demands an empty cell.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../localisation/TextTokens.h"
#include "base/BundleSource.h"
#include "base/BundleTexts.h"
#include "base/CSVHelper.h"
#include "base/VOVER_Const.h"
#include "base/VOVER_File.h"
#include "base/keys/Language.h"
#include "support/ContentSource.h"

namespace {

using keys::Language;
using LocaID = VOVER_File::LocaID;

constexpr LocaID kChapters[] = {LocaID::News_Ch1, LocaID::News_Ch2, LocaID::News_Ch3,
                                LocaID::News_Ch4};
// The order here is the order of the cells in each row, so a cell's index also finds its column
// name for the failure messages.
constexpr const char* kColumns[] = {"News_1", "News_2", "News_3"};

// Row ID -> its three news cells, read from the language's bundle under the name the game asks.
using NewsRows = std::map<std::string, std::vector<std::string>>;

// A table that is missing, or lacks one of the columns, gives an empty map and no error of its
// own; the test then reports it through the row count or the rows it cannot find.
NewsRows Rows(LocaID table, Language language) {
    BundleSource::Result bundle =
        std::make_shared<ContentSource>()->Open(BundleTexts::LanguageBundlePath(language));
    auto found = bundle.texts.find(
        VOVER_File::RemovePathAndEnding(VOVER_File::TextIDtoFile(table, language)));
    NewsRows rows;
    if (found == bundle.texts.end()) return rows;
    CSVHelper csv = CSVHelper::CreateFromString(found->second, "\t");
    for (const char* column : kColumns)
        if (!csv.Contains(column)) return rows;
    for (const CSVHelper::Line line : csv) {
        std::vector<std::string>& cells = rows[std::string(line[VOVER_Const::TABLE_EntryID])];
        for (const char* column : kColumns) cells.emplace_back(line[column]);
    }
    return rows;
}

class NewsContentTest : public ::testing::TestWithParam<Language> {};

// A row or cell lost from a translation leaves the week's paper short of the news the English
// paper prints; a cell copied from English is the fallback the packer adds, not a translation.
TEST_P(NewsContentTest, printsEveryEnglishItemWithAHeadlineABodyAndItsTokens) {
    for (LocaID chapter : kChapters) {
        const std::string table = VOVER_File::TextIDtoFile(chapter, GetParam());
        const NewsRows english = Rows(chapter, Language::English);
        const NewsRows own = Rows(chapter, GetParam());
        // Without this floor an English table that failed to load would leave nothing to walk, and
        // the test would pass.
        ASSERT_GT(english.size(), 15u) << table;
        for (const auto& [id, sourceCells] : english) {
            auto row = own.find(id);
            if (row == own.end()) {
                ADD_FAILURE() << table << " has no row " << id;
                continue;
            }
            for (size_t column = 0; column < sourceCells.size(); ++column) {
                const std::string& source = sourceCells[column];
                const std::string& text = row->second[column];
                const std::string where = table + " " + id + " " + kColumns[column];
                if (source.empty()) {
                    EXPECT_EQ(text, "") << where << " prints news the English paper lacks";
                    continue;
                }
                const size_t at = text.find('@');
                // The '@' parts headline from body. "Titel@Text" has it at 5, with 6 below the
                // size of 10; in "Titel@" 6 equals the size, so the body is missing. A cell
                // without it stops the test, as the position has no meaning.
                ASSERT_NE(at, std::string::npos) << where << ": \"" << text << "\"";
                EXPECT_GT(at, 0u) << where << " has no headline";
                EXPECT_LT(at + 1, text.size()) << where << " has no body";
                EXPECT_EQ(text.find(';'), std::string::npos) << where << ": \"" << text << "\"";
                EXPECT_NE(text, source) << where << " is the English text";
                EXPECT_EQ(TextTokens(text), TextTokens(source)) << where << ": \"" << text << "\"";
            }
        }
    }
}

// English is left out: compared with itself, every filled cell would fail as being the English
// text.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, NewsContentTest,
                         ::testing::Values(Language::German, Language::French, Language::Spanish,
                                           Language::Russian, Language::Japanese,
                                           Language::SimplifiedChinese),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return engine::Enum<Language>::Name(info.param);
                         });

}  // namespace
