#include "MenuFixture.h"

#include "engine/io/Files.h"
#include "ui/SavegameSlot.h"

namespace {

class LoadMenuTest : public MenuFixture {
protected:
    SavegameSlot* Slot(int i) { return driver.FindComponent<SavegameSlot>(kLoad + ("Slot" + std::to_string(i))); }
    bool FileThere(const std::string& name) const {
        return engine::Files::Exists(SaveGameSerialiser::SlotFolderPath(0) + name);
    }
};

TEST_F(LoadMenuTest, aSaveIsListedWithItsDatesAndLoadsAfterTheQuestion) {
    const std::string file = SaveRun("Weiße Tauben");
    OpenLoadMenu();
    ASSERT_NE(Slot(0), nullptr);
    EXPECT_FALSE(Slot(0)->IsEmpty());
    EXPECT_EQ(Slot(0)->SlotFileName(), file);
    EXPECT_EQ(Label(std::string(kLoad) + "Slot0/GroupName"), "Weiße Tauben");
    EXPECT_EQ(Slot(0)->FileCreationDateText(), "2025-12-17 18:30");
    EXPECT_FALSE(Slot(0)->IngameDateText().empty());
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(Slot(i)->IsEmpty()) << i;

    DataController::instance->gameSystemData.groupName = "changed since";
    ASSERT_TRUE(Click(std::string(kLoad) + "Slot0/LoadButton"));
    ASSERT_TRUE(ConfirmWindow::IsVisible());
    ASSERT_TRUE(Click(kYes));
    ASSERT_TRUE(Until([] { return DataController::instance && DataController::instance->gameSystemData.groupName == "Weiße Tauben"; }));
    EXPECT_EQ(LoadMenuController::Instance.Get(), nullptr);
}

TEST_F(LoadMenuTest, deletingTheOnlySaveOfAGroupEmptiesItsSlotAndTheIndex) {
    const std::string file = SaveRun("Weiße Tauben");
    OpenLoadMenu();
    ASSERT_TRUE(Click(std::string(kLoad) + "Slot0/DeleteButton"));
    ASSERT_TRUE(ConfirmWindow::IsVisible());
    ASSERT_TRUE(Click(kYes));
    EXPECT_FALSE(FileThere(file));
    EXPECT_TRUE(Slot(0)->IsEmpty());
    EXPECT_TRUE(SaveGameSerialiser::instance->SaveGames().empty());
}

TEST_F(LoadMenuTest, aGroupWithOlderSavesFoldsThemOutAndIsDeletedWhole) {
    std::vector<std::string> files;
    for (int week = 1; week <= 3; ++week) {
        DataController::instance->week = week;
        files.push_back(SaveRun("Gruppe Ost"));
    }
    OpenLoadMenu();
    SavegameSlot& top = *Slot(0);
    // The group's saves as the keeper kept them after pruning.
    const std::vector<std::string> kept = SaveGameSerialiser::instance->SaveGames().at(0).saveGameName;
    ASSERT_GE(kept.size(), 2u);
    ASSERT_EQ(top.childSavegames.size(), kept.size() - 1);
    ASSERT_TRUE(Click(std::string(kLoad) + "Slot0/ExpandButton"));
    EXPECT_FLOAT_EQ(top.layoutElement->MinHeight(), static_cast<float>(kept.size()) * 185);
    EXPECT_TRUE(top.childSavegames[0]->gameObject().ActiveSelf());
    EXPECT_FALSE(Slot(1)->gameObject().ActiveSelf());
    ASSERT_TRUE(Click(std::string(kLoad) + "Slot0/ExpandButton"));
    EXPECT_FLOAT_EQ(top.layoutElement->MinHeight(), 175);
    EXPECT_TRUE(Slot(1)->gameObject().ActiveSelf());

    ASSERT_TRUE(Click(std::string(kLoad) + "Slot0/DeleteButton"));
    ASSERT_TRUE(Click(kYes));
    for (const std::string& f : kept) EXPECT_FALSE(FileThere(f)) << f;
    EXPECT_TRUE(SaveGameSerialiser::instance->SaveGames().empty());
}

TEST_F(LoadMenuTest, anEmptySlotStartsANewGame) {
    OpenLoadMenu();
    ASSERT_TRUE(Click(std::string(kLoad) + "Slot2/LoadButton"));
    ASSERT_TRUE(Until([] { return GameModeMenu::IsActive; }));
}

TEST_F(LoadMenuTest, theOlderListingReadsJsonSavesAndEntersThemIntoTheIndexOnce) {
    const std::string yaml = SaveRun("Weiße Tauben");
    const std::string folder = SaveGameSerialiser::SlotFolderPath(0);
    const std::string json = "autosave_19330301_2512171830.json";
    ASSERT_TRUE(engine::Files::WriteText(folder + json, *engine::Files::ReadText(folder + yaml)));
    ASSERT_TRUE(engine::Files::WriteText(folder + "autosave_19330302_2512171831.json", "{not: [a save"));
    SaveGameSerialiser& saves = *SaveGameSerialiser::instance.Get();
    saves.SaveGames().clear();
    OpenLoadMenu();
    LoadMenuController& menu = *LoadMenuController::Instance.Get();
    std::vector<SaveGame> read;
    std::vector<std::string> names;
    menu.GetSaveGames(read, names);
    ASSERT_EQ(names, std::vector<std::string>{json}) << "the unreadable file is left out";
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].dataControllerSerialisation.gameSystemData.groupName, "Weiße Tauben");
    EXPECT_TRUE(saves.SaveGamesAdded);
    const size_t entries = saves.SaveGames().size();
    menu.GetSaveGames(read, names);
    EXPECT_EQ(saves.SaveGames().size(), entries) << "a second listing adds nothing";
}

}  // namespace
