#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/CSVHelper.h"
#include "base/keys/Language.h"
#include "localisation/LocalisationTexts.h"
#include "support/ContentSource.h"

namespace {

namespace fs = std::filesystem;
using keys::Language;

// The content folders themselves, not the packed bundles: the packer fills a language's
// missing tables from English, so a bundle cannot tell a translation from a stand-in.
fs::path LocalisationFolder() {
    return fs::path(ContentSource::SourceDir()) / "content/localisation";
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every file of the English folder, by its path below it.
// The developer tools' captions: the developers' English in every language, no player opens them.
bool DeveloperOnly(const fs::path& file) {
    const std::string name = file.filename().string();
    return name == "DeveloperTools_en.tsv" || name == "DebugMenue_en.tsv";
}

std::vector<fs::path> EnglishFiles() {
    std::vector<fs::path> files;
    const fs::path english = LocalisationFolder() / "en";
    for (const auto& entry : fs::recursive_directory_iterator(english))
        if (entry.is_regular_file() && !DeveloperOnly(entry.path()))
            files.push_back(fs::relative(entry.path(), english));
    return files;
}

// The language's file in the place of an English one: "Story/GroupStory_en.tsv" becomes
// "Story/GroupStory_de.tsv" in the German folder.
fs::path Counterpart(const fs::path& english, Language language) {
    const std::string abbreviation = keys::Abbreviation(language);
    std::string name = english.filename().string();
    const size_t at = name.rfind("_en.");
    if (at != std::string::npos) name.replace(at, 4, "_" + abbreviation + ".");
    return LocalisationFolder() / abbreviation / english.parent_path() / name;
}

bool IsTable(const fs::path& file) {
    return file.extension() == ".tsv" || file.extension() == ".csv";
}

CSVHelper Table(const fs::path& file) {
    return CSVHelper::CreateFromString(Read(file), file.extension() == ".csv" ? "," : "\t");
}

// The columns of an English table that hold text, each with the column a language writes its
// own text in: "English(f)" is "French(f)" in French; a column that names no language
// ("Description", "News_1") keeps its name in every language's table.
std::map<std::string, std::string> TextColumns(const CSVHelper& english, Language language) {
    const std::string own = engine::Enum<Language>::Name(language);
    std::map<std::string, std::string> columns;
    for (const std::string& name : english.Columns()) {
        if (name == "ID" || name == "SameTextAs") continue;
        columns[name] = name.rfind("English", 0) == 0 ? own + name.substr(7) : name;
    }
    return columns;
}

// Rows by their id, or by their place where the table has no id column.
std::map<std::string, CSVHelper::Line> Rows(const CSVHelper& table) {
    std::map<std::string, CSVHelper::Line> rows;
    const bool keyed = table.Contains("ID");
    int place = 0;
    for (const CSVHelper::Line line : table) {
        const std::string key = keyed ? std::string(line["ID"]) : std::to_string(place);
        ++place;
        if (!key.empty()) rows.try_emplace(key, line);
    }
    return rows;
}

constexpr Language kTranslations[] = {Language::German,   Language::French,
                                      Language::Spanish,  Language::Russian,
                                      Language::Japanese, Language::SimplifiedChinese};

class EveryLanguageTest : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override { ASSERT_TRUE(fs::exists(LocalisationFolder() / "en")); }
};

TEST_P(EveryLanguageTest, hasEveryTableTheEnglishFolderHas) {
    const std::vector<fs::path> english = EnglishFiles();
    ASSERT_GT(english.size(), 20u);
    for (const fs::path& file : english)
        EXPECT_TRUE(fs::exists(Counterpart(file, GetParam())))
            << Counterpart(file, GetParam()).string() << " is missing: the game would show "
            << file.string() << " in English";
}

// Each row the English table writes has the language's own text in each of its text columns,
// and a table whose every text is the English one is a copy, not a translation.
TEST_P(EveryLanguageTest, writesEveryEnglishRowInItsOwnWords) {
    for (const fs::path& file : EnglishFiles()) {
        const fs::path own = Counterpart(file, GetParam());
        if (!fs::exists(own)) continue;  // the test above names it
        if (!IsTable(file)) {
            EXPECT_NE(Read(own), Read(LocalisationFolder() / "en" / file)) << own.string();
            continue;
        }
        const CSVHelper english = Table(LocalisationFolder() / "en" / file);
        const CSVHelper translated = Table(own);
        const std::map<std::string, CSVHelper::Line> rows = Rows(translated);
        int texts = 0;
        int copies = 0;
        for (const auto& [englishColumn, ownColumn] : TextColumns(english, GetParam())) {
            if (!translated.Contains(ownColumn)) {
                ADD_FAILURE() << own.string() << " has no column " << ownColumn;
                continue;
            }
            for (const auto& [key, line] : Rows(english)) {
                const std::string source(line[englishColumn]);
                if (source.empty()) continue;
                auto row = rows.find(key);
                const std::string text =
                    row == rows.end() ? "" : std::string(row->second[ownColumn]);
                EXPECT_FALSE(text.empty()) << own.string() << " " << key << " " << ownColumn;
                ++texts;
                copies += text == source;
            }
        }
        if (texts >= 3) {
            EXPECT_LT(copies, texts) << own.string() << " repeats the English table word for word";
        }
    }
}

// The loading screen's word for chapter takes the chapter's number where its language puts it:
// "Kapitel 3", but "第3章" in Japanese and Chinese.
TEST_P(EveryLanguageTest, numbersEachChapterAsItsLanguageDoes) {
    const CSVHelper table = Table(Counterpart("LoadingScreen_en.tsv", GetParam()));
    const std::string column = engine::Enum<Language>::Name(GetParam());
    int chapters = 0;
    for (const CSVHelper::Line line : table) {
        const std::string id(line["ID"]);
        if (id != "0" && id != "1000" && id != "2000" && id != "3000") continue;
        const int number = std::stoi(id) / 1000 + 1;
        const std::string title =
            LocalisationTexts::NumberedChapter(std::string(line[column]), number);
        EXPECT_NE(title.find(std::to_string(number)), std::string::npos) << title;
        EXPECT_EQ(title.find('{'), std::string::npos) << title;
        ++chapters;
    }
    EXPECT_EQ(chapters, 4);
}

INSTANTIATE_TEST_SUITE_P(Content, EveryLanguageTest, ::testing::ValuesIn(kTranslations),
                         [](const auto& info) { return engine::Enum<Language>::Name(info.param); });

}  // namespace
