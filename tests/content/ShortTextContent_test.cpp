#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "../localisation/TextTokens.h"
#include "base/BundleSource.h"
#include "base/BundleTexts.h"
#include "base/CSVHelper.h"
#include "base/VOVER_Const.h"
#include "base/VOVER_File.h"
#include "base/keys/Language.h"
#include "support/ContentCheck.h"
#include "support/ContentSource.h"

namespace {

using keys::Language;
using LocaID = VOVER_File::LocaID;

// One of a language's tables, read from its bundle as the game reads it; empty when absent.
CSVHelper Table(LocaID table, Language language) {
    BundleSource::Result bundle =
        std::make_shared<ContentSource>()->Open(BundleTexts::LanguageBundlePath(language));
    auto found = bundle.texts.find(
        VOVER_File::RemovePathAndEnding(VOVER_File::TextIDtoFile(table, language)));
    return CSVHelper::CreateFromString(found == bundle.texts.end() ? "" : found->second, "\t");
}

std::map<std::string, std::string> Texts(LocaID table, Language language) {
    std::map<std::string, std::string> texts;
    CSVHelper csv = Table(table, language);
    const std::string column = engine::Enum<Language>::Name(language);
    if (!csv.Contains(column)) return texts;
    for (const CSVHelper::Line line : csv)
        texts.emplace(std::string(line[VOVER_Const::TABLE_EntryID]), std::string(line[column]));
    return texts;
}

// The gender tokens of the English table, each also for the second and third person.
std::set<std::string> EnglishGenderTokens() {
    std::set<std::string> tokens;
    CSVHelper csv = Table(LocaID::GenderTextToken, Language::English);
    for (const CSVHelper::Line line : csv) {
        std::string id(line[VOVER_Const::TABLE_EntryID]);
        tokens.insert(id);
        for (char digit : {'2', '3'}) {
            std::string other = id;
            for (char& c : other)
                if (c == '1') c = digit;
            tokens.insert(other);
        }
    }
    return tokens;
}

// Whether the language's gender table carries forms of its own: without them the game reads the
// English columns, whichever bundle the table came in.
bool HasOwnGenderForms(Language language) {
    return Table(LocaID::GenderTextToken, language)
        .Contains(engine::Enum<Language>::Name(language) + "(m)");
}

class ShortTextContentTest : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override {
        english = Texts(LocaID::ShortText, Language::English);
        own = Texts(LocaID::ShortText, GetParam());
        ASSERT_GT(english.size(), 40u);
    }

    std::map<std::string, std::string> english;
    std::map<std::string, std::string> own;
};

TEST_P(ShortTextContentTest, hasItsOwnTextForEveryEnglishKey) {
    std::string missing;
    for (const auto& [key, text] : english) {
        auto found = own.find(key);
        if (found == own.end() || found->second.empty()) missing += " " + key;
    }
    EXPECT_EQ(missing, "") << "keys without a text of their own";
}

// A name, a number or a line break dropped from a translation leaves the player without the one
// fact the line is there to tell; a token the English row lacks stays on screen in braces. A gender
// token may be rephrased away where the grammar needs more forms than the token has, but one
// that is kept needs the language's own gender table, or the English pronoun replaces it.
TEST_P(ShortTextContentTest, keepsThePlaceholdersMarkupAndLineBreaksOfEachRow) {
    const std::set<std::string> genderTokens = EnglishGenderTokens();
    ASSERT_TRUE(genderTokens.contains("{he1}"));
    const bool ownGenderForms = HasOwnGenderForms(GetParam());
    for (const auto& [key, text] : own) {
        auto source = english.find(key);
        if (source == english.end()) continue;
        std::multiset<std::string> wanted;
        for (const std::string& token : TextTokens(source->second))
            if (!genderTokens.contains(token)) wanted.insert(token);
        std::multiset<std::string> kept;
        for (const std::string& token : TextTokens(text)) {
            if (!genderTokens.contains(token)) {
                kept.insert(token);
                continue;
            }
            EXPECT_TRUE(TextTokens(source->second).contains(token)) << key << " adds " << token;
            EXPECT_TRUE(ownGenderForms) << key << " keeps " << token
                                        << " with no gender forms of its own: \"" << text << "\"";
        }
        EXPECT_EQ(kept, wanted) << key << ": \"" << text << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, ShortTextContentTest,
                         ::testing::Values(Language::German, Language::French, Language::Spanish,
                                           Language::Russian, Language::Japanese,
                                           Language::SimplifiedChinese),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return engine::Enum<Language>::Name(info.param);
                         });

}  // namespace
