#include <string>
#include <vector>

#include "KeyboardPlayer.h"
#include "MenuFixture.h"
#include "OlderSaves.h"
#include "audio/SoundManager.h"
#include "engine/input/KeyCode.h"
#include "engine/io/Files.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/KeyboardNavigation.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/DataController.h"
#include "localisation/Localisation.h"
#include "ui/SavegameSlot.h"

namespace {

using engine::KeyCode;
using Language = Localisation::Language;

class KeyboardWalkTest : public MenuFixture {
protected:
    static constexpr int kMostTabs = KeyboardPlayer::kMostTabs;

    static std::string Selected() { return KeyboardPlayer::Selected(); }
    void Key(KeyCode key) { keys.Key(key); }
    bool TabTo(const std::string& path) { return keys.TabTo(path); }
    bool Use(const std::string& path) { return keys.Use(path); }
    std::string Main(const std::string& button) const {
        return std::string(kMain) + "Buttons/" + button;
    }
    std::string Option(const std::string& control) const { return std::string(kOptions) + control; }
    std::vector<std::string> MainLabels() const {
        std::vector<std::string> labels;
        for (const char* b :
             {"LoadSaveButton", "OptionsButton", "CreditsButton", "LanguageButton", "QuitButton"})
            labels.push_back(Label(Main(b)));
        labels.push_back(Label(std::string(kMain) + "BigButton"));
        return labels;
    }
    static void ExpectAllChanged(const std::vector<std::string>& before,
                                 const std::vector<std::string>& after) {
        ASSERT_EQ(before.size(), after.size());
        for (size_t i = 0; i < before.size(); ++i) EXPECT_NE(before[i], after[i]) << before[i];
    }

    KeyboardPlayer keys{driver};
};

TEST_F(KeyboardWalkTest, theModeChoiceIsReachedLeftWithEscapeAndACardChosenWithReturn) {
    ASSERT_TRUE(Use(std::string(kMain) + "BigButton"));
    ASSERT_TRUE(Until([] { return GameModeMenu::IsActive; }));
    Key(KeyCode::Escape);
    ASSERT_TRUE(OnMainMenu());
    EXPECT_FALSE(GameModeMenu::IsActive);

    ASSERT_TRUE(Use(std::string(kMain) + "BigButton"));
    ASSERT_TRUE(Until([] { return GameModeMenu::IsActive; }));
    driver.Step(2);
    Key(KeyCode::Tab);
    EXPECT_EQ(Selected(), "GameModeMenuCanvas/Card_Resistance/ChooseButton")
        << "the first card comes first";
    Key(KeyCode::RightArrow);
    Key(KeyCode::RightArrow);
    ASSERT_EQ(Selected(), "GameModeMenuCanvas/Card_Story/ChooseButton");
    Key(KeyCode::Return);
    ASSERT_TRUE(Until(
        [] { return engine::SceneManager::GetSceneByName("CharacterCreationMenu").IsLoaded(); }));
    EXPECT_EQ(DataController::instance->gameSystemData.gameMode, GameSystemData::GameMode::Story);
}

TEST_F(KeyboardWalkTest, theOptionsAreSetFromTheKeysAndTheLanguageButtonChangesTheTexts) {
    ASSERT_TRUE(Use(Main("OptionsButton")));
    ASSERT_TRUE(Until([] { return VOVER_OptionsMenue::IsActive; }));
    driver.Step(2);
    // The menu behind the options card is out of the keys' reach.
    for (int i = 0; i < kMostTabs; ++i) {
        Key(KeyCode::Tab);
        ASSERT_EQ(Selected().rfind("OptionsMenueCanvas/", 0), 0u) << Selected();
    }

    auto* subtitles = driver.FindComponent<engine::Toggle>(Option("ShowSubtitles"));
    ASSERT_TRUE(subtitles->IsOn());
    ASSERT_TRUE(Use(Option("ShowSubtitles")));
    EXPECT_FALSE(subtitles->IsOn());
    EXPECT_EQ(GameIO::GetInt("Option_Subtitles", -1), 0);

    auto* music = driver.FindComponent<engine::Slider>(Option("Volume_Music"));
    const float before = music->Value();
    ASSERT_TRUE(TabTo(Option("Volume_Music")));
    Key(KeyCode::LeftArrow);
    Key(KeyCode::LeftArrow);
    EXPECT_NEAR(music->Value(), before - 0.2f, 1e-4f);
    EXPECT_NEAR(SoundManager::GetVolumeUser(SoundManager::AudioMixerChannel::Music), music->Value(),
                0.01f);
    EXPECT_EQ(Selected(), Option("Volume_Music"))
        << "the arrows along a slider move its value, not the selection";

    const std::string title = Label(Option("Title"));
    const std::vector<std::string> mainBefore = MainLabels();
    ASSERT_TRUE(Use(Option("LanguageRow/LanguageRightButton")));
    EXPECT_EQ(Localisation::CurrentLanguage(), Language::German);
    driver.Step(2);
    EXPECT_NE(Label(Option("Title")), title);
    ExpectAllChanged(mainBefore, MainLabels());

    ASSERT_TRUE(Use(Option("CloseButton")));
    ASSERT_TRUE(
        Until([] { return !engine::SceneManager::GetSceneByName("OptionsMenue").IsValid(); }));
    Key(KeyCode::Tab);
    EXPECT_EQ(Selected().rfind(kMain, 0), 0u)
        << "the main menu takes the keys again: " << Selected();
}

TEST_F(KeyboardWalkTest, theMainMenusLanguageListIsWalkedWithTheArrows) {
    const std::vector<std::string> english = MainLabels();
    ASSERT_TRUE(Use(Main("LanguageButton")));
    MenuScreenController& menu = *MenuScreenController::instance.Get();
    ASSERT_TRUE(menu.isInLanguageMenu);
    Key(KeyCode::RightArrow);
    const std::string list = std::string(kMain) + "LanguageMenue/";
    ASSERT_EQ(Selected().rfind(list, 0), 0u) << "right of the button lies the list: " << Selected();
    for (int i = 0; i < 8 && Selected() != list + "Language_German"; ++i) Key(KeyCode::UpArrow);
    ASSERT_EQ(Selected(), list + "Language_German");
    Key(KeyCode::Return);
    driver.Step(3);
    EXPECT_EQ(Localisation::CurrentLanguage(), Language::German);
    EXPECT_FALSE(menu.isInLanguageMenu);
    ExpectAllChanged(english, MainLabels());
}

TEST_F(KeyboardWalkTest, aSavedGroupIsLoadedFromTheLoadMenuWithTheQuestionAnsweredByKeys) {
    SaveRun("Weiße Tauben");
    ASSERT_TRUE(Use(Main("LoadSaveButton")));
    ASSERT_TRUE(Until([] { return LoadMenuController::Instance.Get() != nullptr; }));
    driver.Step(2);
    DataController::instance->gameSystemData.groupName = "changed since";
    ASSERT_TRUE(Use(std::string(kLoad) + "Slot0/Row/LoadButton"));
    ASSERT_TRUE(ConfirmWindow::IsVisible());
    ASSERT_TRUE(Use(kYes));
    ASSERT_TRUE(Until([] {
        return DataController::instance &&
               DataController::instance->gameSystemData.groupName == "Weiße Tauben";
    }));
}

TEST_F(KeyboardWalkTest, aGroupsOlderSavesAreFoldedOutAndLoadedByKeys) {
    for (int week = 1; week <= 3; ++week) {
        DataController::instance->week = week;
        SaveRun("Gruppe Ost");
    }
    ASSERT_TRUE(Use(Main("LoadSaveButton")));
    ASSERT_TRUE(Until([] { return LoadMenuController::Instance.Get() != nullptr; }));
    driver.Step(2);
    const std::string older = std::string(kLoad) + "Slot0/Row/Children/ChildSlot0/LoadButton";
    EXPECT_FALSE(TabTo(older)) << "folded away, the older saves are out of reach";
    ASSERT_TRUE(Use(std::string(kLoad) + "Slot0/Row/ExpandButton"));
    DataController::instance->week = 99;
    ASSERT_TRUE(Use(older));
    ASSERT_TRUE(ConfirmWindow::IsVisible());
    ASSERT_TRUE(Use(kYes));
    ASSERT_TRUE(
        Until([] { return DataController::instance && DataController::instance->week < 3; }));
}

TEST_F(KeyboardWalkTest, tabWalksAnUnfoldedGroupDownToItsSixthSaveBelowTheViewAndReturnLoadsIt) {
    const std::vector<std::string> files = WriteOlderSaves(SaveRun("Gruppe Ost"), 6);
    ASSERT_TRUE(Use(Main("LoadSaveButton")));
    ASSERT_TRUE(Until([] { return LoadMenuController::Instance.Get() != nullptr; }));
    driver.Step(2);
    ASSERT_TRUE(Use(std::string(kLoad) + "Slot0/Row/ExpandButton"));
    const std::string sixth = std::string(kLoad) + "Slot0/Row/Children/ChildSlot4/LoadButton";
    auto* button = driver.FindComponent<engine::Selectable>(sixth);
    ASSERT_NE(button, nullptr);
    ASSERT_FALSE(engine::KeyboardNavigation::IsReachable(*button))
        << "the sixth save starts below the view";
    DataController::instance->week = 99;
    ASSERT_TRUE(Use(sixth)) << "stopped at " << Selected();
    ASSERT_TRUE(ConfirmWindow::IsVisible());
    ASSERT_TRUE(Use(kYes));
    ASSERT_TRUE(Until([&] {
        return DataController::instance && DataController::instance->LastSaveGame() == files.back();
    }));
    EXPECT_EQ(DataController::instance->week, 1);
}

// The list keeps slots only for the groups in and next to its view, so Tab reaches the groups
// beyond it only if the slots are handed on as the view follows the keys.
TEST_F(KeyboardWalkTest, tabWalksTheLoadMenuDownThroughEveryGroupToTheLastAndReturnLoadsIt) {
    SaveGroups(12);
    const std::vector<SaveGameHeader> index = SaveGameSerialiser::instance->SaveGames();
    ASSERT_EQ(index.size(), 12u);
    ASSERT_TRUE(Use(Main("LoadSaveButton")));
    ASSERT_TRUE(Until([] { return LoadMenuController::Instance.Get() != nullptr; }));
    driver.Step(2);
    auto selectedGroup = []() -> const SaveGameHeader* {
        engine::EventSystem* events = engine::EventSystem::Current();
        engine::GameObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
        if (!selected || selected->Name() != "LoadButton") return nullptr;
        SavegameSlot* slot = selected->GetComponentInParent<SavegameSlot>(true);
        return slot ? slot->MyHeader() : nullptr;
    };
    std::vector<std::string> reached;
    for (int tab = 0; tab < 12 * kMostTabs; ++tab) {
        if (const SaveGameHeader* group = selectedGroup())
            if (reached.empty() || reached.back() != group->GroupName)
                reached.push_back(group->GroupName);
        if (reached.size() == index.size()) break;
        Key(KeyCode::Tab);
    }
    std::vector<std::string> listed;
    for (const SaveGameHeader& group : index) listed.push_back(group.GroupName);
    ASSERT_EQ(reached, listed) << "the groups in the list's order, each once";
    DataController::instance->week = 99;
    Key(KeyCode::Return);
    ASSERT_TRUE(ConfirmWindow::IsVisible());
    ASSERT_TRUE(Use(kYes));
    ASSERT_TRUE(Until([&] {
        return DataController::instance &&
               DataController::instance->LastSaveGame() == index.back().saveGameName.front();
    }));
    EXPECT_EQ(DataController::instance->gameSystemData.groupName, "Gruppe 1");
}

TEST_F(KeyboardWalkTest, aSaveIsDeletedOnlyWhenTheQuestionIsAnsweredYes) {
    const std::string file = SaveRun("Weiße Tauben");
    auto fileThere = [&] {
        return engine::Files::Exists(SaveGameSerialiser::SlotFolderPath(0) + file);
    };
    ASSERT_TRUE(Use(Main("LoadSaveButton")));
    ASSERT_TRUE(Until([] { return LoadMenuController::Instance.Get() != nullptr; }));
    driver.Step(2);
    const std::string deleteButton = std::string(kLoad) + "Slot0/Row/DeleteButton";
    ASSERT_TRUE(Use(deleteButton));
    ASSERT_TRUE(ConfirmWindow::IsVisible());
    ASSERT_TRUE(Use("ConfirmWindowCanvas/ConfirmWindow/ConfirmCard/Card/NoButton"));
    EXPECT_FALSE(ConfirmWindow::IsVisible());
    EXPECT_TRUE(fileThere());

    ASSERT_TRUE(Use(deleteButton));
    ASSERT_TRUE(ConfirmWindow::IsVisible());
    ASSERT_TRUE(Use(kYes));
    EXPECT_FALSE(fileThere());
    EXPECT_TRUE(driver.FindComponent<SavegameSlot>(std::string(kLoad) + "Slot0")->IsEmpty());
}

TEST_F(KeyboardWalkTest, quittingIsAskedDeclinedWithEscapeOrTheReadyNoAndConfirmedWithYes) {
    Key(KeyCode::Escape);
    ASSERT_TRUE(ConfirmWindow::IsVisible()) << "the back key on the main menu asks to quit";
    Key(KeyCode::Escape);
    EXPECT_FALSE(ConfirmWindow::IsVisible());
    EXPECT_FALSE(engine::Application::QuitRequested());

    ASSERT_TRUE(Use(Main("QuitButton")));
    ASSERT_TRUE(ConfirmWindow::IsVisible());
    Key(KeyCode::Return);
    EXPECT_FALSE(engine::Application::QuitRequested()) << "the cautious answer is the one ready";
    EXPECT_FALSE(ConfirmWindow::IsVisible());

    ASSERT_TRUE(Use(Main("QuitButton")));
    ASSERT_TRUE(Use(kYes));
    EXPECT_TRUE(engine::Application::QuitRequested());
}

}  // namespace
