/*
 * Checks the fixed interface texts kept by VexaLocalisation: the numbering of their keys, the
 * reading of a table, lookups by key and by name, and the fallback to English. In most tests a
 * table is put into the world, the loader loads a language, and UpdateTexts fills currentTexts,
 * from which GetText and the static TextOf answer. Other tests cover a second component, the
 * refill when the language changes, and the separate legal notice. A key without a text is
 * answered with a "[missing Makro]" marker, so a lookup still yields a string.
 */
#include "localisation/VexaLocalisation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/GlobalEvent.h"
#include "game/AssetBundleManager.h"
#include "localisation/LegalNotice.h"
#include "localisation/Localisation.h"
#include "support/TestWorld.h"

namespace {

using Language = Localisation::Language;
using Vexa = LocalisationVexa;

// One table with several odd rows: a repeated key, a name that is no key, a key in the wrong case,
// a bare number, and a key without a text cell. The doubled backslash puts the two characters \n
// into the cell, not a line break.
constexpr const char* kEnglishTable =
    "ID\tEnglish\n"
    "T_CLOUD_Upload\tUpload\n"
    "TUTORIAL_01_DESCR\tFirst line\\nsecond line\n"
    "SAVEGAME_SLOTS_FULL\tAll slots are taken.\n"
    "SAVEGAME_SLOTS_FULL\tA later row of the same key.\n"
    "TUTORIAL_26_TITLE\tNo such tutorial\n"
    "t_legal_notice\tLower-case key\n"
    "193\tA value, not a name\n"
    "T_HEADER_ITEMS\n";

class VexaLocalisationTest : public ::testing::Test {
protected:
    TestWorld world;
    engine::LogCapture log;

    // The name parameter lets a test create two objects that can be told apart.
    VexaLocalisation* AddVexa(const std::string& name = "Localisation") {
        return engine::GameObject::Create(name)->AddComponent<VexaLocalisation>();
    }
    // The table has to be in the world before the loader reads the bundle, and the bundle has to
    // be loaded before UpdateTexts looks for the table in it.
    VexaLocalisation* LoadedEnglish() {
        world.PutLanguageTable("en", "Vexa_en", kEnglishTable);
        world.AddLoader()->LoadLanguageAssetBundle(Language::English);
        VexaLocalisation* vexa = AddVexa();
        vexa->UpdateTexts(Language::English);
        return vexa;
    }
};

TEST_F(VexaLocalisationTest, KeysKeepTheirFixedValuesWithoutGaps) {
    const std::vector<Vexa> values = engine::Enum<Vexa>::Values();
    ASSERT_EQ(values.size(), 217u);
    // Needs the values in rising order. If 5 were missing, values[5] would be 6 and fail; with the
    // size check this proves that 0 to 216 occur once each.
    for (int i = 0; i < 217; ++i)
        EXPECT_EQ(static_cast<int>(values[i]), i) << "gap or double before " << i;
    // The loop above would still pass if two names had swapped their numbers, so these pairs tie
    // names to values.
    const std::pair<const char*, int> named[] = {{"T_CLOUD_NotAuthenticated", 0},
                                                 {"T_CLOUD_NoAccountAndroid", 17},
                                                 {"ATTACK_TITLE", 18},
                                                 {"ATTACK_DESCR", 19},
                                                 {"HELP_KLAUS_TITLE", 140},
                                                 {"SPREAD_FLYER_CRITICAL_DESCR", 143},
                                                 {"LANGUAGE_SETTING_WARNING", 144},
                                                 {"TUTORIAL_01_TITLE", 145},
                                                 {"TUTORIAL_24_DESCR", 192},
                                                 {"SAVEGAME_SLOTS_FULL", 193},
                                                 {"T_Privacy_Policy", 195},
                                                 {"T_Legal_Notice", 196},
                                                 {"T_CLOUD_SAVE", 199},
                                                 {"TUTORIAL_25_DESCR", 201},
                                                 {"T_HEADER_ATTRIBUTES", 202},
                                                 {"T_HEADER_INFO", 207},
                                                 {"CLOUD_NO_SERVER", 212},
                                                 {"CLOUD_SAVE_REFUSED", 213},
                                                 {"T_ACHIEVEMENTS", 214},
                                                 {"T_ACHIEVEMENTS_BACK", 216}};
    for (const auto& [name, value] : named) {
        auto parsed = engine::Enum<Vexa>::Parse(name);
        ASSERT_TRUE(parsed) << name;
        EXPECT_EQ(static_cast<int>(*parsed), value) << name;
    }
}

// Covers both forms of GetText. By name, the text has to be parsed into a key first, and only a
// failure there logs the error. A key that parses but has no row, such as t_header_info with case
// ignored, gives the marker without that error. The marker repeats the name as the caller wrote
// it. The number 193 is the value of SAVEGAME_SLOTS_FULL, yet it is not accepted as a name.
TEST_F(VexaLocalisationTest, TextsByKeyAndByName) {
    VexaLocalisation* vexa = LoadedEnglish();
    struct Case {
        const char* name;
        bool ignoreCase;
        const char* expected;
        bool parseError;
    };
    for (const Case& c :
         {Case{"T_CLOUD_Upload", false, "Upload", false},
          Case{"t_cloud_upload", true, "Upload", false},
          Case{"t_cloud_upload", false, "[missing Makro] t_cloud_upload", true},
          Case{"TUTORIAL_01_DESCR", false, "First line\nsecond line", false},
          Case{"t_header_info", true, "[missing Makro] t_header_info", false},
          Case{"TUTORIAL_26_TITLE", true, "[missing Makro] TUTORIAL_26_TITLE", true},
          Case{"193", true, "[missing Makro] 193", true}}) {
        // A new capture for each case, because an error logged by an earlier case would otherwise
        // still be found.
        engine::LogCapture one;
        EXPECT_EQ(vexa->GetText(c.name, c.ignoreCase), c.expected) << c.name;
        EXPECT_EQ(one.Contains(engine::LogLevel::Error, "String Makro does not exist"),
                  c.parseError)
            << c.name;
    }
    EXPECT_EQ(vexa->GetText(Vexa::T_CLOUD_Upload), "Upload");
    // The lookup by key returns the cell as it stands, with the characters \n in it. The lookup by
    // name above turns them into a real line break.
    EXPECT_EQ(vexa->GetText(Vexa::TUTORIAL_01_DESCR), "First line\\nsecond line");
    // Of two rows with the same key, the first one wins.
    EXPECT_EQ(vexa->GetText(Vexa::SAVEGAME_SLOTS_FULL), "All slots are taken.");
    // A row without a text cell still makes an entry, so the answer is empty and not the marker.
    EXPECT_EQ(vexa->GetText(Vexa::T_HEADER_ITEMS), "");
    EXPECT_EQ(vexa->GetText(Vexa::T_HEADER_INFO), "[missing Makro] T_HEADER_INFO");
}

TEST_F(VexaLocalisationTest, RowsWhoseFirstCellIsNoKeyNameAreReportedAndSkipped) {
    VexaLocalisation* vexa = LoadedEnglish();
    for (const char* cell : {"TUTORIAL_26_TITLE", "t_legal_notice", "193"})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                                 std::string("ERROR could not parse LocalisationVexa ") + cell))
            << cell;
    // The table has this key only in lower case. Reading a table is strict about case, even though
    // a lookup by name may ignore it.
    EXPECT_EQ(vexa->GetText(Vexa::T_Legal_Notice), "[missing Makro] T_Legal_Notice");
    EXPECT_EQ(vexa->GetText(Vexa::SAVEGAME_SLOTS_FULL), "All slots are taken.");
    // Eight rows, less three whose first cell is no key and one repeated key, leave four entries.
    EXPECT_EQ(vexa->currentTexts.size(), 4u);
}

TEST_F(VexaLocalisationTest, WithoutATableOrAComponentEveryLookupAnswersMissing) {
    // The bundle exists and loads, but has no Vexa table.
    world.PutLanguageTable("en", "UI_en", "ID\tEnglish\n");
    world.AddLoader()->LoadLanguageAssetBundle(Language::English);
    // Asked before any component has been added, so TextOf has to manage without an instance.
    EXPECT_EQ(VexaLocalisation::TextOf(Vexa::T_Privacy_Policy), "[missing Makro] T_Privacy_Policy");
    VexaLocalisation* vexa = AddVexa();
    // Planted by hand to show that UpdateTexts empties the map even when it finds no table to
    // refill it from.
    vexa->currentTexts[Vexa::T_CLOUD_Upload] = "stale";
    vexa->UpdateTexts(Language::English);
    EXPECT_TRUE(vexa->currentTexts.empty());
    EXPECT_EQ(VexaLocalisation::TextOf(Vexa::T_CLOUD_Upload), "[missing Makro] T_CLOUD_Upload");
    EXPECT_EQ(vexa->GetText("T_CLOUD_Upload", false), "[missing Makro] T_CLOUD_Upload");
    // A missing table, a missing component and a missing row are not logged as errors here, in
    // contrast to a name that does not parse.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(VexaLocalisationTest, ASecondComponentReportsItselfAndGoesTheFirstStays) {
    VexaLocalisation* first = AddVexa("First");
    engine::GameObject* secondObject = engine::GameObject::Create("Second");
    secondObject->AddComponent<VexaLocalisation>();
    // The checks come after a step of the driver, by which time the second component has left its
    // object. The object itself stays and can still be asked for its components.
    world.driver.Step(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Multiple VexaLocalisation Found"));
    EXPECT_EQ(VexaLocalisation::Instance(), first);
    EXPECT_TRUE(secondObject->GetComponents<VexaLocalisation>().empty());
}

TEST_F(VexaLocalisationTest, TheManagerFillsItAtStartAndRefillsItBeforeTellingTheScreens) {
    world.PutLanguageTable("en", "Vexa_en", "ID\tEnglish\nT_Legal_Notice\tLegal notice\n");
    world.PutLanguageTable("de", "Vexa_de", "ID\tGerman\nT_Legal_Notice\tRechtliche Hinweise\n");
    world.AddLoader();
    engine::GameObject* object = engine::GameObject::Create("Localisation");
    object->AddComponent<VexaLocalisation>();
    object->AddComponent<Localisation>();
    // The test does not call UpdateTexts; adding the Localisation component has already filled the
    // texts in the current language.
    EXPECT_EQ(VexaLocalisation::TextOf(Vexa::T_Legal_Notice), "Legal notice");

    std::vector<std::string> seen;
    // Records the text at the moment of the event. If the screens were told before the refill,
    // this would store "Legal notice" instead of the German text. The single entry also shows that
    // one change of language sends the event once.
    GlobalEvent::Change_UpdateLanguage.Subscribe(
        [&seen] { seen.push_back(VexaLocalisation::TextOf(Vexa::T_Legal_Notice)); });
    Localisation::ChangeLanguage(Language::German);
    world.driver.Step(3);
    EXPECT_EQ(seen, std::vector<std::string>{"Rechtliche Hinweise"});
    Localisation::ChangeLanguage(Language::French);
    world.driver.Step(3);
    // French has no table of its own here, so the English one stands in.
    EXPECT_EQ(VexaLocalisation::TextOf(Vexa::T_Legal_Notice), "Legal notice");
}

// A key the language's table lacks shows the English text, not a bracketed key, and the gap is
// reported once for the whole load with every missing key named.
TEST_F(VexaLocalisationTest, AKeyTheLanguageLacksIsReadInEnglishWithOneWarning) {
    world.PutLanguageTable("en", "Vexa_en",
                           "ID\tEnglish\nT_Legal_Notice\tLegal notice\nT_CLOUD_Upload\tUpload\n"
                           "T_CLOUD_Download\tDownload\n");
    world.PutLanguageTable("de", "Vexa_de", "ID\tGerman\nT_Legal_Notice\tRechtliche Hinweise\n");
    AssetBundleManager* loader = world.AddLoader();
    // Only German is asked for, yet the English table can be read afterwards for the missing keys.
    ASSERT_TRUE(loader->LoadLanguageAssetBundle(Language::German));
    VexaLocalisation* vexa = AddVexa();
    vexa->UpdateTexts(Language::German);
    EXPECT_EQ(vexa->GetText(Vexa::T_Legal_Notice), "Rechtliche Hinweise");
    EXPECT_EQ(vexa->GetText(Vexa::T_CLOUD_Upload), "Upload");
    EXPECT_EQ(vexa->GetText("T_CLOUD_Download", false), "Download");
    // One warning in total, and both names are found in the warnings, so one message carries the
    // two of them.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "T_CLOUD_Download"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "T_CLOUD_Upload"));
    // This key is in neither table, so after the English fallback only the marker is left.
    EXPECT_EQ(vexa->GetText(Vexa::T_HEADER_ITEMS), "[missing Makro] T_HEADER_ITEMS");
}

// Goes through the three outcomes: the language's own notice without any message, the English one
// with a warning, and an empty text with an error. The notice is a plain text and not a table, and
// blanks and line breaks around it are trimmed, so "  Eigener Text\n" reads as "Eigener Text".
TEST_F(VexaLocalisationTest, TheLegalNoticeFallsBackToEnglishWithAWarning) {
    AssetBundleManager* loader = world.AddLoader();
    struct Case {
        bool english, german;
        const char* expected;
        engine::LogLevel level;
        const char* logged;
    };
    for (const Case& c : {Case{true, true, "Eigener Text", engine::LogLevel::Warning, nullptr},
                          Case{true, false, "Own text", engine::LogLevel::Warning,
                               "Loca\tNo LegalNotice_de in the language bundle; the English legal "
                               "notice is shown.\n"},
                          Case{false, false, "", engine::LogLevel::Error,
                               "Loca\tNo LegalNotice_de and no English one in the language "
                               "bundles; the legal panel stays empty.\n"}}) {
        // Removes the notices of the case before. The two UI tables are put back so that both
        // bundles exist even in the case without any notice, and the load below succeeds.
        world.bundles->bundles.clear();
        world.PutLanguageTable("en", "UI_en", "ID\tEnglish\n");
        world.PutLanguageTable("de", "UI_de", "ID\tGerman\n");
        if (c.english) world.PutLanguageTable("en", "LegalNotice_en", "Own text\n\n");
        if (c.german) world.PutLanguageTable("de", "LegalNotice_de", "  Eigener Text\n");
        ASSERT_TRUE(loader->LoadLanguageAssetBundle(Language::German));
        // Starts after the load, so its messages are not counted.
        engine::LogCapture one;
        EXPECT_EQ(LegalNotice::Text(Language::German), c.expected);
        // A null text means that nothing may be logged as a warning or an error; the level of that
        // case is then not looked at.
        if (c.logged)
            EXPECT_TRUE(one.Contains(c.level, c.logged)) << c.expected;
        else
            EXPECT_EQ(one.Count(engine::LogLevel::Warning) + one.Count(engine::LogLevel::Error),
                      0u);
    }
}

}  // namespace
