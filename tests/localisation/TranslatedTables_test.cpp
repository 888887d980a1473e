/*
 * Compares the translated content tables with the English ones, row by row and cell by cell. A
 * TranslatedTable describes a file, its separator and a function that names its text columns for a
 * language; Rows reads such a table into a map from id to cells. The parameterised test checks
 * each listed table against English for the same ids, the same empty cells and the same tokens. A
 * separate test starts from the statement conditions and looks up a text for each id. Rows reads
 * what the loader has loaded, so the language bundle has to be loaded first.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "TextTokens.h"
#include "game/AssetBundleManager.h"
#include "localisation/LocaTable.h"
#include "localisation/Localisation.h"
#include "support/ContentSource.h"
#include "support/TestWorld.h"

namespace {

using Language = Localisation::Language;

constexpr Language kTranslations[] = {Language::German,   Language::French,
                                      Language::Spanish,  Language::Russian,
                                      Language::Japanese, Language::SimplifiedChinese};

// Builds a column name from the language name, for example "German" and "_Title" give
// "German_Title".
std::string Named(Language language, const char* suffix) {
    return engine::Enum<Language>::Name(language) + suffix;
}

using Columns = std::vector<std::string> (*)(Language);

// A language's own columns only: the readers would take English columns in their place.
std::vector<std::string> TextColumn(Language language) { return {Named(language, "")}; }
std::vector<std::string> TitleAndText(Language language) {
    return {Named(language, "_Title"), Named(language, "")};
}
std::vector<std::string> Gendered(Language language) {
    return {Named(language, "(m)"), Named(language, "(f)")};
}
// The Description column has the same name in the table of each language, so it gets no language
// prefix.
std::vector<std::string> GenderedAndDescribed(Language language) {
    return {Named(language, "(m)"), Named(language, "(f)"), "Description"};
}

// A table whose rows every language writes itself, with the columns that hold its texts.
struct TranslatedTable {
    const char* name;
    std::string_view file;
    const char* separator;
    Columns columns;
};

// Kept apart from the other tables because both the parameter list and StatementContent use it.
constexpr TranslatedTable kStatements{"Statements", "Statement/Statement_Ch1_{language}.tsv", "\t",
                                      TextColumn};

// GoogleTest finds this overload through the argument's namespace and prints the table name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const TranslatedTable& table, std::ostream* out) { *out << table.name; }

using Row = std::vector<std::string>;

// Returns an empty map when one of the wanted columns is missing, which the callers then see as
// missing rows. When an id occurs twice, try_emplace keeps the first row, so a repeated id does
// not raise the row count.
std::map<std::string, Row> Rows(const TranslatedTable& kind, Language language) {
    const CSVHelper table = LocaTable::Read(kind.file, language, kind.separator);
    const std::vector<std::string> columns = kind.columns(language);
    std::map<std::string, Row> rows;
    for (const std::string& column : columns)
        if (!table.Contains(column)) return rows;
    for (const CSVHelper::Line line : table) {
        Row row;
        for (const std::string& column : columns) row.emplace_back(line[column]);
        rows.try_emplace(std::string(line["ID"]), std::move(row));
    }
    return rows;
}

class TranslatedTablesTest : public ::testing::TestWithParam<TranslatedTable> {
protected:
    void SetUp() override {
        // The source has to be in place before the first bundle is loaded, since the tables are to
        // come from the real content.
        BundleSource::Install(std::make_shared<ContentSource>());
        loader = world.AddLoader();
        ASSERT_TRUE(loader->LoadLanguageAssetBundle(Language::English));
        english = Rows(GetParam(), Language::English);
        // With no English rows the comparison loop would run zero times and pass without having
        // checked a thing.
        ASSERT_FALSE(english.empty());
    }

    TestWorld world;
    AssetBundleManager* loader = nullptr;
    std::map<std::string, Row> english;
};

TEST_P(TranslatedTablesTest, EveryLanguageHasEveryEnglishRowWithItsTokens) {
    for (Language language : kTranslations) {
        const std::string name = engine::Enum<Language>::Name(language);
        ASSERT_TRUE(loader->LoadLanguageAssetBundle(language)) << name;
        const auto own = Rows(GetParam(), language);
        // The loop below finds only English ids that are missing here. The equal size also rules
        // out ids that English does not have.
        EXPECT_EQ(own.size(), english.size()) << name;
        for (const auto& [id, source] : english) {
            SCOPED_TRACE(name + " " + id);
            auto it = own.find(id);
            if (it == own.end()) {
                ADD_FAILURE() << "row missing";
                continue;
            }
            for (size_t column = 0; column < source.size(); ++column) {
                // Works both ways: a blank where English has text fails, and so does text where
                // English is blank.
                EXPECT_EQ(it->second[column].empty(), source[column].empty()) << column;
                // The tokens are compared as multisets, so a translation may reorder them but not
                // drop or double one. "{a} and {b}" matches "{b}, {a}", while "{a}{a}" does not
                // match "{a}".
                EXPECT_EQ(TextTokens(it->second[column]), TextTokens(source[column])) << column;
            }
        }
    }
}

// The conditions table names the statements a member may say; each needs a text to say.
TEST(StatementContent, EveryConditionedStatementHasTextInEveryLanguage) {
    TestWorld world;
    BundleSource::Install(std::make_shared<ContentSource>());
    AssetBundleManager* loader = world.AddLoader();
    // The conditions are in the data bundle, so they are opened directly and not through the
    // language loader.
    BundleSource::Result data = BundleSource::Current()->Open(TestWorld::DataBundlePath());
    ASSERT_TRUE(data.ok);
    auto conditions = data.texts.find("StatementData_Ch1");
    ASSERT_NE(conditions, data.texts.end());
    const CSVHelper table = CSVHelper::CreateFromString(conditions->second, "\t");
    ASSERT_GT(table.Length(), 0);
    std::vector<Language> languages(std::begin(kTranslations), std::end(kTranslations));
    // kTranslations leaves English out, but its statements need a text as well.
    languages.push_back(Language::English);
    for (Language language : languages) {
        const std::string name = engine::Enum<Language>::Name(language);
        ASSERT_TRUE(loader->LoadLanguageAssetBundle(language)) << name;
        const auto own = Rows(kStatements, language);
        for (const CSVHelper::Line line : table) {
            const std::string id(line["ID"]);
            auto it = own.find(id);
            // The id is tested first because end() must not be dereferenced. TextColumn gives one
            // column, so a row that was found has a front cell.
            EXPECT_TRUE(it != own.end() && !it->second.front().empty()) << name << " " << id;
        }
    }
}

// The last argument names each test after its table. GoogleTest needs these names to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Content, TranslatedTablesTest,
    ::testing::Values(
        TranslatedTable{"Vexa", "Vexa_{language}.tsv", "\t", TextColumn},
        TranslatedTable{"Tooltips", "Tooltips_{language}.tsv", "\t", TitleAndText},
        TranslatedTable{"GenderedTitles", "GenderedTitles_{language}.csv", ",", Gendered},
        TranslatedTable{"Quirks", "Quirks_{language}.tsv", "\t", GenderedAndDescribed},
        TranslatedTable{"WeekEndScreens", "WeekEndScreens_{language}.tsv", "\t", TextColumn},
        kStatements),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
