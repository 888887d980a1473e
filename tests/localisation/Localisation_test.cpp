#include "localisation/Localisation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/GlobalEvent.h"
#include "engine/core/Application.h"
#include "game/AssetBundleManager.h"
#include "game/DataController.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/LocalisationUI.h"
#include "support/TestWorld.h"

namespace {

using Language = Localisation::Language;

class LocalisationTest : public ::testing::Test {
protected:
    TestWorld world;
    engine::LogCapture log;

    void SetUp() override {
        world.PutDataTable("itemdata", kItemTable);
        world.PutLanguageTable("en", "UI_en",
                               "ID\tEnglish\nStart_NewGame\tStart\nStart_Quit\tQuit\n");
        world.PutLanguageTable("de", "UI_de",
                               "ID\tGerman\tEnglish\nStart_NewGame\tSpiel beginnen\tStart\n");
        world.PutLanguageTable("fr", "UI_fr", "ID\tEnglish\nStart_NewGame\tStart\n");
    }
    void TearDown() override {
        engine::Application::SetSystemLanguageOverride(engine::SystemLanguage::Unknown);
    }

    Localisation* AddManager() {
        return engine::GameObject::Create("Localisation")->AddComponent<Localisation>();
    }
};

TEST_F(LocalisationTest, StartLanguageFromTheStoredSettingThenTheDevice) {
    struct Case {
        const char* stored;
        engine::SystemLanguage device;
        Language expected;
        const char* storedAfter;
    };
    using S = engine::SystemLanguage;
    for (const Case& c :
         {Case{nullptr, S::Portuguese, Language::English, "English"},
          Case{nullptr, S::French, Language::French, "French"},
          Case{nullptr, S::ChineseSimplified, Language::SimplifiedChinese, "SimplifiedChinese"},
          Case{nullptr, S::ChineseTraditional, Language::English, "English"},
          Case{"German", S::French, Language::German, "German"},
          Case{"german", S::French, Language::English, "german"},
          Case{"Klingon", S::German, Language::English, "Klingon"},
          Case{"NONE", S::German, Language::English, "NONE"},
          Case{"MaxLengthLanguage", S::German, Language::English, "MaxLengthLanguage"}}) {
        GameIO::DeleteAll();
        if (c.stored) GameIO::SetString("Option_Language", c.stored);
        engine::Application::SetSystemLanguageOverride(c.device);
        EXPECT_EQ(Localisation::StartLanguage(), c.expected) << (c.stored ? c.stored : "device");
        EXPECT_EQ(GameIO::GetString("Option_Language"), c.storedAfter);
    }
}

TEST_F(LocalisationTest, LoadsTheLanguageBundleAtStartAndFallsBackToEnglishColumn) {
    GameIO::SetString("Option_Language", "French");
    world.AddLoader();
    AddManager();
    EXPECT_EQ(Localisation::instance->usedLanguage, Language::French);
    EXPECT_EQ(Localisation::ui().GetText("Start_NewGame"), "Start");
    EXPECT_EQ(Localisation::ui().GetText("Start_Credits"), "(Start_Credits)");
}

// Regression: a table whose key column was lost showed every label of the language as its key.
TEST_F(LocalisationTest, aDamagedInterfaceTableShowsTheEnglishTextsItLacksWithALogLine) {
    world.PutLanguageTable("en", "UI_en",
                           "ID\tEnglish\nStart_NewGame\tStart\nBase_Continue\tContinue\n");
    world.PutLanguageTable("de", "UI_de",
                           "Key\tGerman\nStart_NewGame\tSpiel beginnen\nBase_Continue\tWeiter\n");
    GameIO::SetString("Option_Language", "German");
    world.AddLoader();
    AddManager();
    ASSERT_EQ(Localisation::instance->usedLanguage, Language::German);
    EXPECT_EQ(Localisation::ui().GetText("Base_Continue"), "Continue");
    EXPECT_EQ(Localisation::ui().GetText("Start_NewGame"), "Start");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "UI_de lacks 2 interface texts"));
}

TEST_F(LocalisationTest, ChangeLanguageRefillsTheStoresAndRaisesBothEventsInOrder) {
    world.AddLoader();
    AddManager();
    AssetBundleManager* loader = AssetBundleManager::assetBundleManagerInstance.Get();
    EXPECT_EQ(loader->GetContentOfFile_Loca("UI_en").empty(), false);
    std::vector<std::string> order;
    GlobalEvent::Change_NewLanguage_specified.Subscribe(
        [&](Language l) { order.push_back("new:" + engine::Enum<Language>::Name(l)); });
    GlobalEvent::Change_UpdateLanguage.Subscribe([&] { order.push_back("update"); });
    Localisation::ChangeLanguage(Language::German);
    EXPECT_EQ(Localisation::instance->usedLanguage, Language::German);
    EXPECT_EQ(Localisation::ui().GetText("Start_NewGame"), "Start");
    world.driver.Step(3);
    EXPECT_EQ(order, (std::vector<std::string>{"new:German", "update"}));
    EXPECT_EQ(Localisation::ui().GetText("Start_NewGame"), "Spiel beginnen");
    EXPECT_EQ(loader->GetContentOfFile_Loca("UI_en"), "");
    EXPECT_EQ(GameIO::GetString("Option_Language"), "German");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Called"));

    order.clear();
    Localisation::ChangeLanguage(Language::German);
    world.driver.Step(3);
    EXPECT_EQ(order, (std::vector<std::string>{"new:German", "update"}));
    EXPECT_EQ(Localisation::ui().GetText("Start_NewGame"), "Spiel beginnen");
}

TEST_F(LocalisationTest, TheOldTextsStayUntilTheNewBundleAndOnlyTheLastChangeOfAFrameCounts) {
    world.AddLoader();
    AddManager();
    AssetBundleManager* loader = AssetBundleManager::assetBundleManagerInstance.Get();
    std::vector<std::string> order;
    GlobalEvent::Change_NewLanguage_specified.Subscribe(
        [&](Language l) { order.push_back("new:" + engine::Enum<Language>::Name(l)); });
    GlobalEvent::Change_UpdateLanguage.Subscribe([&] { order.push_back("update"); });
    Localisation::ChangeLanguage(Language::German);
    Localisation::ChangeLanguage(Language::French);
    EXPECT_NE(loader->GetContentOfFile_Loca("UI_en"), "");
    world.driver.Step(5);
    EXPECT_EQ(order, (std::vector<std::string>{"new:French", "update"}));
    EXPECT_NE(loader->GetContentOfFile_Loca("UI_fr"), "");
    EXPECT_EQ(loader->GetContentOfFile_Loca("UI_de"), "");
    EXPECT_EQ(GameIO::GetString("Option_Language"), "French");
}

TEST_F(LocalisationTest, ChangeLanguageWithoutAManagerDoesNothing) {
    int events = 0;
    GlobalEvent::Change_UpdateLanguage.Subscribe([&] { ++events; });
    Localisation::ChangeLanguage(Language::German);
    world.driver.Step(3);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(GameIO::HasKey("Option_Language"));
}

TEST_F(LocalisationTest, LanguageBundlesByAbbreviation) {
    const std::pair<Language, const char*> cases[] = {
        {Language::English, "en"},           {Language::German, "de"},  {Language::French, "fr"},
        {Language::Spanish, "sp"},           {Language::Russian, "ru"}, {Language::Japanese, "ja"},
        {Language::SimplifiedChinese, "sch"}};
    for (const auto& [language, abbreviation] : cases) {
        EXPECT_EQ(Localisation::Abbreviation(language), abbreviation);
        EXPECT_EQ(AssetBundleManager::LanguageBundlePath(language),
                  TestWorld::LanguageBundlePath(abbreviation));
    }
    EXPECT_EQ(Localisation::Abbreviation(static_cast<Language>(42)), "");
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Localisation: No Abbreviation for 42 defined!"));
}

TEST_F(LocalisationTest, LocaTablesAreAskedForByFileNameWithTheLanguageFilledIn) {
    world.PutLanguageTable("de", "GroupStory_de", "ID\tGerman\nNONE\tx\n");
    AssetBundleManager* loader = world.AddLoader();
    loader->LoadLanguageAssetBundle(Language::German);
    EXPECT_EQ(loader->LocaTable("Story/GroupStory_{language}.tsv", Language::German),
              "ID\tGerman\nNONE\tx\n");
    EXPECT_EQ(loader->LocaTable("ShortText_{language}.tsv", Language::German), "");
}

TEST_F(LocalisationTest, AMissingLanguageBundleLeavesPlaceholders) {
    world.bundles->bundles.erase(TestWorld::LanguageBundlePath("en"));
    world.AddLoader();
    AddManager();
    EXPECT_EQ(Localisation::ui().GetText("Start_NewGame"), "(Start_NewGame)");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Loca\tCould not open the language bundle"));
}

// Regression: a chosen language whose bundle was missing or damaged showed every label as its
// raw key.
TEST_F(LocalisationTest,
       aMissingOrDamagedLanguageBundleFallsBackToEnglishTableByTableWithOneWarning) {
    world.PutLanguageTable("en", "ShortText_en",
                           "ID\tEnglish\nQuitGameConfirm\tQuit the game?\n"
                           "Confirm_DeleteSave\tDelete this saved game?\n");
    world.PutLanguageTable("ru", "UI_ru", "ID\tRussian\nStart_NewGame\tНовая игра\n");
    world.PutLanguageTable("ru", "ShortText_ru", "ID\tRussian\nQuitGameConfirm\tВыйти из игры?\n");
    world.bundles->bundles.erase(TestWorld::LanguageBundlePath("de"));
    // A bundle that exists but holds nothing readable for the tables.
    world.PutLanguageTable("sp", "UI_sp", "");
    struct Case {
        Language language;
        const char* newGame;
        const char* quit;
        const char* deleteSave;
        bool warns;
    };
    world.AddLoader();
    AddManager();
    for (const Case& c :
         {Case{Language::German, "Start", "Quit the game?", "Delete this saved game?", true},
          Case{Language::Spanish, "Start", "Quit the game?", "Delete this saved game?", true},
          Case{Language::Russian, "Новая игра", "Выйти из игры?", "Delete this saved game?",
               false}}) {
        log.Clear();
        Localisation::ChangeLanguage(c.language);
        world.driver.Step(3);
        const std::string name = engine::Enum<Language>::Name(c.language);
        EXPECT_EQ(Localisation::ui().GetText("Start_NewGame"), c.newGame) << name;
        EXPECT_EQ(Localisation::texts().ShortUItext(VOVER::ShortUItext::QuitGameConfirm), c.quit)
            << name;
        EXPECT_EQ(Localisation::texts().ShortUItext(VOVER::ShortUItext::Confirm_DeleteSave),
                  c.deleteSave)
            << name;
        int warnings = 0;
        for (const engine::LogEntry& entry : log.Entries())
            if (entry.level == engine::LogLevel::Warning &&
                entry.text.find("English stands in") != std::string::npos)
                ++warnings;
        EXPECT_EQ(warnings, c.warns ? 1 : 0) << name;
    }
}

TEST_F(LocalisationTest, FontOfTheLanguage) {
    Localisation* manager = AddManager();
    manager->defaultLatinFont = "Latin";
    manager->specialFonts = {{Language::Japanese, ""}, {Language::Japanese, "Gothic"}};
    manager->UpdateFont(Language::Japanese);
    EXPECT_EQ(manager->currentFont, "Gothic");
    manager->UpdateFont(Language::Russian);
    EXPECT_EQ(manager->currentFont, "Latin");
}

TEST_F(LocalisationTest, AfterTheTablesItUnsubscribesFromLoadFinished) {
    world.AddLoader();
    AddManager();
    EXPECT_EQ(DataController::LoadFinished.Count(), 1u);
    world.AddController();
    world.driver.Step(5);
    EXPECT_EQ(DataController::LoadFinished.Count(), 0u);
}

}  // namespace
