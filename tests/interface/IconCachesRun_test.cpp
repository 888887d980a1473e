/*
 * Checks the icon registry and the tooltip texts inside a test world with a controller and a
 * language loader. The cache tests put a picture file, ask once to fill the registry and remove
 * the file, so a later answer can only come from the registry and a nullptr shows that it was
 * emptied. The text tests put a tab-separated table, load the language bundle and then read
 * tooltips from it, either by an explicit LoadTooltips or by the first lookup in an empty store.
 */
#include <gtest/gtest.h>

#include <string>

#include "IconFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"
#include "game/AssetBundleManager.h"
#include "game/DataController.h"
#include "interface/IconManager.h"
#include "interface/Tooltip.h"
#include "support/TestWorld.h"

namespace {

using Language = Localisation::Language;

// The registry and the tooltip maps are static, so they are emptied on both sides of a test. The
// members are built before the constructor body and destroyed after the destructor body, so both
// cleanups run while the world exists.
class RunIconsTest : public ::testing::Test {
protected:
    RunIconsTest() {
        engine::Resources::UnloadUnusedAssets();
        IconManager::Clear();
        Tooltip::descriptions.clear();
        Tooltip::titles.clear();
    }
    ~RunIconsTest() override {
        IconManager::Clear();
        engine::Resources::UnloadUnusedAssets();
        Tooltip::descriptions.clear();
        Tooltip::titles.clear();
    }

    static void Put(const std::string& name) { IconFiles::Put(name); }
    static void Remove(const std::string& name) { IconFiles::Remove(name); }
    // The table must be in place before the bundle is loaded, and the bundle before the tooltips
    // are read from it.
    void LoadTooltips(const std::string& table) {
        world.PutLanguageTable("en", "Tooltips_en", table);
        world.AddLoader()->LoadLanguageAssetBundle(Language::English);
        Tooltip::LoadTooltips(Language::English);
    }

    TestWorld world;
    engine::LogCapture log;
};

TEST_F(RunIconsTest, preparingAChapterAndEndingTheRunEmptyTheIconCaches) {
    Put("MONEY_icon");
    DataController* controller = world.AddController();
    world.driver.Step();
    ASSERT_NE(IconManager::GetSVG(ItemData::ItemKey::MONEY), nullptr);
    Remove("MONEY_icon");
    // The file is gone by now, so this answer proves the picture is cached before the chapter is
    // prepared.
    ASSERT_NE(IconManager::GetSVG(ItemData::ItemKey::MONEY), nullptr);
    controller->PrepareChapter(GameSystemData::Chapter::Chapter2);
    EXPECT_EQ(IconManager::GetSVG(ItemData::ItemKey::MONEY), nullptr);

    // The miss just above was not remembered, so putting the file back is enough to fill the cache
    // again for the second half.
    Put("MONEY_icon");
    ASSERT_NE(IconManager::GetSVG(ItemData::ItemKey::MONEY), nullptr);
    Remove("MONEY_icon");
    // Destroys the controller within the call, so the cache can be checked without running a
    // frame.
    engine::DestroyImmediate(&controller->gameObject());
    EXPECT_EQ(IconManager::GetSVG(ItemData::ItemKey::MONEY), nullptr);
}

// Only the plain picture of the place exists, so the search for chapter 2 passes over the more
// specific names and ends at location_Bar.
TEST_F(RunIconsTest, anActionShowsThePictureItsCurrentTextNamesInTheRunsChapter) {
    Put("location_Bar");
    Put("location_block");
    DataController* controller = world.AddController();
    controller->gameSystemData.gameChapter = GameSystemData::Chapter::Chapter2;
    controller->actionPics[keys::ActionTextID::HAVE_A_PARTY] = "Bar";
    ActionData party;
    party.usedActionTexts = {keys::ActionTextID::HAVE_A_PARTY};
    // This text has no entry in actionPics, which leads to the block picture.
    ActionData unpictured;
    unpictured.usedActionTexts = {keys::ActionTextID::VISIT_A_MUSEUM};
    ASSERT_NE(IconManager::ActionPic(party), nullptr);
    EXPECT_EQ(IconManager::ActionPic(party)->Name(), "location_Bar");
    // No file has this name. The picture found was filed under the first name tried, so both calls
    // return the same object.
    EXPECT_EQ(IconManager::UngroupedSVG("location_Bar_ch2_NOSWK"), IconManager::ActionPic(party));
    ASSERT_NE(IconManager::ActionPic(unpictured), nullptr);
    EXPECT_EQ(IconManager::ActionPic(unpictured)->Name(), "location_block");
}

TEST_F(RunIconsTest, tooltipCellsTurnSemicolonsIntoCommasAndBackslashNIntoLineBreaks) {
    LoadTooltips("ID\tEnglish_Title\tEnglish\nUnsorted_Heat\tHeat\ta;b\\n c\n");
    EXPECT_EQ(Tooltip::Description("Unsorted_Heat"), "a,b\n c");
    EXPECT_EQ(Tooltip::Title("Unsorted_Heat", MemberData::Gender::none), "Heat");
}

// A table with a short row, a blank line and a row that lost its id: the rest still reads,
// the short row's missing cells read empty and nothing is stored under an empty id.
TEST_F(RunIconsTest, aMissingCellOrIdCostsOnlyItsOwnRow) {
    LoadTooltips(
        "ID\tEnglish_Title\tEnglish\n"
        "Unsorted_Heat\tHeat\n"
        "\n"
        "\tOrphan\tA row without id.\n"
        "Unsorted_Danger\tDanger\tWhat can go wrong.\n");
    EXPECT_EQ(Tooltip::Description("Unsorted_Danger"), "What can go wrong.");
    EXPECT_EQ(Tooltip::Title("Unsorted_Heat", MemberData::Gender::none), "Heat");
    EXPECT_EQ(Tooltip::descriptions.count("Unsorted_Heat"), 1u);
    // Read from the map itself, which tells a stored empty text from a row that was never stored.
    EXPECT_EQ(Tooltip::descriptions.at("Unsorted_Heat"), "");
    EXPECT_EQ(Tooltip::descriptions.count(""), 0u);
    EXPECT_EQ(Tooltip::titles.count(""), 0u);
    // Two entries: Unsorted_Heat and Unsorted_Danger. The blank line and the row without id add
    // none.
    EXPECT_EQ(Tooltip::descriptions.size(), 2u);
}

TEST_F(RunIconsTest, anEmptyStoreIsLoadedOnceBeforeADescriptionGivesUp) {
    world.PutLanguageTable("en", "Tooltips_en",
                           "ID\tEnglish_Title\tEnglish\nItem_MONEY\tMoney\tCash.\n");
    world.AddLoader()->LoadLanguageAssetBundle(Language::English);
    // Loading the bundle does not fill the store; the lookup below has to do it.
    ASSERT_TRUE(Tooltip::descriptions.empty());
    EXPECT_EQ(Tooltip::Description("Item_MONEY"), "Cash.");
    Tooltip::descriptions.clear();
    EXPECT_EQ(Tooltip::Description("Item_PAPER"), "(Description: Item_PAPER)");
    // The one entry is Item_MONEY: the failed lookup reloaded the cleared store and did not add
    // Item_PAPER to it.
    EXPECT_EQ(Tooltip::descriptions.size(), 1u);
    EXPECT_EQ(Tooltip::Title("Item_PAPER", MemberData::Gender::female), "(Item_PAPER)");
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Loca\tNeeds missing gendered Title: Item_PAPER"));
}

// A language that translates part of the table shows the rest in English, never ids in
// brackets; its own rows win, even an empty one.
TEST_F(RunIconsTest, rowsALanguageLacksAreReadInEnglish) {
    world.PutLanguageTable("en", "Tooltips_en",
                           "ID\tEnglish_Title\tEnglish\nItem_MONEY\tMoney\tCash.\n"
                           "Unsorted_Heat\tHeat\tWatched.\nUnsorted_Danger\tDanger\tRisky.\n");
    // German has no Item_MONEY row, and its Unsorted_Danger row ends in an empty text cell.
    world.PutLanguageTable("de", "Tooltips_de",
                           "ID\tGerman_Title\tGerman\nUnsorted_Heat\tVerdacht\tBeobachtet.\n"
                           "Unsorted_Danger\tGefahr\t\n");
    world.AddLoader()->LoadLanguageAssetBundle(Language::German);
    Tooltip::LoadTooltips(Language::German);
    EXPECT_EQ(Tooltip::Description("Unsorted_Heat"), "Beobachtet.");
    EXPECT_EQ(Tooltip::Title("Unsorted_Heat", MemberData::Gender::none), "Verdacht");
    EXPECT_EQ(Tooltip::Description("Item_MONEY"), "Cash.");
    EXPECT_EQ(Tooltip::Title("Item_MONEY", MemberData::Gender::none), "Money");
    // The row exists in German, so its empty text stands and the English "Risky." is not used.
    EXPECT_EQ(Tooltip::Description("Unsorted_Danger"), "");
    // Borrowing English rows must not change which language counts as loaded.
    EXPECT_EQ(TooltipTexts::currentlyLoadedLanguage, Language::German);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

}  // namespace
