/*
 * Plays the main menu through a headless driver and checks what a player would find there:
 * starting, continuing or refusing a game, changing language, and how buttons respond. A test
 * usually acts by a click on an object path or a direct call to a controller, steps the driver so
 * the scene can react, then reads back labels, active flags or singletons. Menu, save and language
 * state is reached through statics, so the tests rely on the fixture to clear stored settings, set
 * English and reach the menu before a body runs. Expected words come partly from the localisation
 * tables and partly from literals, since a table lookup compared with itself would not notice a
 * wrong or untranslated entry.
 */
#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "MenuFixture.h"
#include "engine/core/Application.h"
#include "engine/io/Files.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDrawContext.h"
#include "game/DataController.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/LocalisationUI.h"
#include "localisation/VexaLocalisation.h"
#include "ui/GameMessageLog.h"

namespace {

using Start = LocalisationUI::Start;

class MainMenuTest : public MenuFixture {};

TEST_F(MainMenuTest, withoutASaveTheBigButtonStartsANewGameThroughTheModeChoiceAndBackLeadsHome) {
    LocalisationUI& ui = Localisation::ui();
    EXPECT_EQ(Label(std::string(kMain) + "BigButton"), ui.StartText(Start::NewGame));
    // With no save the big button itself starts a new game, so the separate button for it is
    // hidden.
    EXPECT_FALSE(driver.Find(std::string(kMain) + "Buttons/NewGameButton")->ActiveSelf());
    EXPECT_EQ(Label(std::string(kMain) + "Buttons/QuitButton"), ui.StartText(Start::Quit));

    ASSERT_TRUE(Click(std::string(kMain) + "BigButton"));
    ASSERT_TRUE(Until([] { return GameModeMenu::IsActive; }));
    driver.Step(2);
    LocalisationTexts& texts = Localisation::texts();
    EXPECT_EQ(Label("GameModeMenuCanvas/Card_Resistance/ChooseButton"),
              texts.ShortUItext(VOVER::ShortUItext::Gamemode_Resistance_Title));
    EXPECT_EQ(Label("GameModeMenuCanvas/Card_Story/Description"),
              texts.ShortUItext(VOVER::ShortUItext::Gamemode_Story_Description));

    ASSERT_TRUE(Click("GameModeMenuCanvas/BackButton"));
    ASSERT_TRUE(OnMainMenu());
    EXPECT_FALSE(GameModeMenu::IsActive);
}

TEST_F(MainMenuTest, choosingAModeSetsItForTheRunAndMovesOnToCharacterCreation) {
    ASSERT_TRUE(Click(std::string(kMain) + "BigButton"));
    ASSERT_TRUE(Until([] { return GameModeMenu::IsActive; }));
    driver.Step(2);
    ASSERT_TRUE(Click("GameModeMenuCanvas/Card_Story/ChooseButton"));
    ASSERT_TRUE(Until(
        [] { return engine::SceneManager::GetSceneByName("CharacterCreationMenu").IsLoaded(); }));
    // Read after the next scene has loaded, so the choice must have outlived the change of scene
    // and not just the click.
    EXPECT_EQ(DataController::instance->gameSystemData.gameMode, GameSystemData::GameMode::Story);
}

TEST_F(MainMenuTest, withTheLastSaveThereTheBigButtonContinuesItAndANewGameHasItsOwnButton) {
    // The save must exist before the restart, because the restarted menu is what has to discover
    // it. Restart resets the world but keeps files and stored settings.
    SaveRun("Rote Kapelle Nord");
    Restart();
    EXPECT_EQ(Label(std::string(kMain) + "BigButton"),
              Localisation::ui().StartText(Start::LoadGame));
    EXPECT_TRUE(driver.Find(std::string(kMain) + "Buttons/NewGameButton")->ActiveSelf());
    ASSERT_TRUE(MenuScreenController::instance);
    EXPECT_TRUE(MenuScreenController::instance->usableSavegame);
    ASSERT_TRUE(Click(std::string(kMain) + "BigButton"));
    // Waits for the group name written by SaveRun, so the button must bring back that particular
    // run and not merely leave the menu.
    ASSERT_TRUE(Until(
        [] { return DataController::instance->gameSystemData.groupName == "Rote Kapelle Nord"; }));
}

TEST_F(MainMenuTest, threeSavedGroupsStillLeaveRoomForANewGame) {
    for (const char* group : {"Gruppe A", "Gruppe B", "Gruppe C"}) SaveRun(group);
    // SaveRun changes the group name but not GameIdentifier, as SaveGroups does, so this confirms
    // that three names really gave three entries. Without it the check below could pass with fewer
    // groups than intended.
    ASSERT_EQ(SaveGameSerialiser::instance->SaveGames().size(), 3u);
    // Calls the handler directly, so the test doesn't depend on which menu buttons are showing
    // after saves made without a restart.
    MenuScreenController::instance->Button_NewGame();
    EXPECT_FALSE(ConfirmWindow::IsVisible());
    EXPECT_TRUE(Until([] { return GameModeMenu::IsActive; }));
}

// The other side of the limit: three groups still let a new game start, a fourth makes the same
// call end in a confirmation card. Once the card is answered, the mode choice must not have opened
// and the big button must take input again.
TEST_F(MainMenuTest, fourSavedGroupsRefuseANewGameAndTheRefusalGivesTheMenuBack) {
    for (const char* group : {"Gruppe A", "Gruppe B", "Gruppe C", "Gruppe D"}) SaveRun(group);
    ASSERT_EQ(SaveGameSerialiser::instance->SaveGames().size(), 4u);
    MenuScreenController::instance->Button_NewGame();
    driver.Step(2);
    EXPECT_TRUE(ConfirmWindow::IsVisible());
    ASSERT_TRUE(Click(kYes));
    EXPECT_FALSE(ConfirmWindow::IsVisible());
    EXPECT_FALSE(GameModeMenu::IsActive);
    EXPECT_TRUE(MenuScreenController::instance->bigCentralButton->Interactable());
}

TEST_F(MainMenuTest, theLanguageMenuChangesEveryButtonLabelAndIgnoresTheGapsOfTheList) {
    const std::vector<std::string> buttons = {"BigButton",
                                              "Buttons/LoadSaveButton",
                                              "Buttons/OptionsButton",
                                              "Buttons/CreditsButton",
                                              "Buttons/LanguageButton",
                                              "Buttons/QuitButton"};
    std::vector<std::string> english;
    // The English labels are kept as a baseline, in the same order as the paths, so that index i
    // compares one button with itself after the change.
    for (const std::string& b : buttons) english.push_back(Label(std::string(kMain) + b));

    MenuScreenController& menu = *MenuScreenController::instance.Get();
    // Positions 3 and 8 of the language list stand for no language. Choosing one must leave
    // English in place yet still close the list, which is opened anew each turn so that finding it
    // closed means something.
    for (int gap : {3, 8}) {
        menu.Button_LanguageMenue();
        menu.Button_Language(gap);
        EXPECT_EQ(Localisation::CurrentLanguage(), Localisation::Language::English);
        EXPECT_FALSE(menu.languageMenue->ActiveSelf());
    }
    ASSERT_TRUE(Click(std::string(kMain) + "Buttons/LanguageButton"));
    EXPECT_TRUE(menu.isInLanguageMenu);
    ASSERT_TRUE(Click(std::string(kMain) + "LanguageMenue/Language_German"));
    driver.Step(3);
    EXPECT_EQ(Localisation::CurrentLanguage(), Localisation::Language::German);
    // This shows only that each label changed, not that it changed to German; the quit button is
    // then compared with the German table entry.
    for (size_t i = 0; i < buttons.size(); ++i)
        EXPECT_NE(Label(std::string(kMain) + buttons[i]), english[i]) << buttons[i];
    EXPECT_EQ(Label(std::string(kMain) + "Buttons/QuitButton"),
              Localisation::ui().StartText(Start::Quit));
    // The choice is stored by name under the same key the fixture sets to English, so it is there
    // for the next start to read.
    EXPECT_EQ(GameIO::GetString("Option_Language"), "German");
}

TEST_F(MainMenuTest, theMenuIsHeadedByTheGamesNameInTheCurrentLanguage) {
    const std::string title = std::string(kMain) + "Title";
    ASSERT_NE(driver.Find(title), nullptr);
    EXPECT_TRUE(driver.Find(title)->ActiveInHierarchy());
    EXPECT_EQ(Label(title), "Resistance");
    EXPECT_FALSE(Label(std::string(kMain) + "Subtitle").empty());
    MenuScreenController::instance->Button_Language(
        static_cast<int>(Localisation::Language::German));
    driver.Step(3);
    // Stops here if the language did not change: the label and the table would then both be
    // English, and the next comparison would pass without showing anything.
    ASSERT_EQ(Localisation::CurrentLanguage(), Localisation::Language::German);
    EXPECT_EQ(Label(title), Localisation::ui().StartText(Start::GameTitle));
    EXPECT_NE(Label(title), "Resistance");
}

TEST_F(MainMenuTest, theSlotsFullRefusalSpeaksTheCurrentLanguage) {
    for (const char* group : {"Gruppe A", "Gruppe B", "Gruppe C", "Gruppe D"}) SaveRun(group);
    using Language = Localisation::Language;
    // A set drops duplicates, so four languages must leave four entries. If Japanese fell back to
    // the English text, for example, the size would be 3, although the label would still equal the
    // table's answer.
    std::set<std::string> refusals;
    for (Language language :
         {Language::English, Language::German, Language::Russian, Language::Japanese}) {
        Localisation::ChangeLanguage(language);
        driver.Step(3);
        MenuScreenController::instance->Button_NewGame();
        driver.Step(2);
        ASSERT_TRUE(ConfirmWindow::IsVisible());
        const std::string shown = ConfirmWindow::instance->proposition->GetText();
        EXPECT_EQ(shown, VexaLocalisation::TextOf(LocalisationVexa::SAVEGAME_SLOTS_FULL));
        EXPECT_EQ(shown.find("[missing Makro]"), std::string::npos)
            << engine::Enum<Language>::Name(language);
        refusals.insert(shown);
        // The card has to be answered in each turn, so that the next language gets a newly
        // requested refusal and not the one still open.
        ASSERT_TRUE(Click(kYes));
        EXPECT_FALSE(GameModeMenu::IsActive);
    }
    EXPECT_EQ(refusals.size(), 4u) << "a language showed another language's refusal";
    EXPECT_NE(refusals.count("All four save slots are taken. Delete a group's saves in the load "
                             "menu to start a new game."),
              0u);
}

// Regression: the answer buttons kept the words of the moment the card was built, which in the
// game was before any table was read, so every confirmation showed "(Base_Yes)" and "(Base_No)".
TEST_F(MainMenuTest, theQuitConfirmationAnswersInTheCurrentLanguageBeforeAndAfterAChange) {
    using Language = Localisation::Language;
    const std::string no = "ConfirmWindowCanvas/ConfirmWindow/ConfirmCard/Card/NoButton";
    // The expected words are literals and not table lookups, so a placeholder coming out of the
    // table cannot match itself.
    struct Words {
        Language language;
        const char* yes;
        const char* no;
    };
    ASSERT_TRUE(Click(std::string(kMain) + "Buttons/QuitButton"));
    ASSERT_TRUE(ConfirmWindow::IsVisible());
    EXPECT_EQ(Label(kYes), "Yes");
    EXPECT_EQ(Label(no), "No");
    // The card stays open while the language changes under it, then opens again afresh.
    for (const Words& words :
         {Words{Language::German, "Ja", "Nein"}, Words{Language::Russian, "Да", "Нет"},
          Words{Language::Japanese, "はい", "いいえ"}}) {
        Localisation::ChangeLanguage(words.language);
        driver.Step(3);
        EXPECT_EQ(Label(kYes), words.yes) << engine::Enum<Language>::Name(words.language);
        EXPECT_EQ(Label(no), words.no) << engine::Enum<Language>::Name(words.language);
    }
    ASSERT_TRUE(Click(no));
    EXPECT_FALSE(ConfirmWindow::IsVisible());
    // French has not been used so far in this test, so a card that kept its words from the last
    // turn would still show Japanese and fail.
    Localisation::ChangeLanguage(Language::French);
    driver.Step(3);
    ASSERT_TRUE(Click(std::string(kMain) + "Buttons/QuitButton"));
    ASSERT_TRUE(ConfirmWindow::IsVisible());
    EXPECT_EQ(Label(kYes), "Oui");
    EXPECT_EQ(Label(no), "Non");
}

// Collects the messages already in the log followed by those still waiting, so a caller need not
// step until a line is displayed. Without a log instance the result is empty.
std::vector<std::string> LogLines() {
    std::vector<std::string> lines;
    if (GameMessageLog* log = GameMessageLog::instance.Get()) {
        for (const auto& line : log->currentLog) lines.push_back(line->message);
        for (const auto& line : log->waitingLine) lines.push_back(line->message);
    }
    return lines;
}

// Matches a whole line exactly, not a part of one. Nothing is cleared between calls, so true means
// the message was logged at some point, not that it was the latest.
bool Logged(const std::string& text) {
    const std::vector<std::string> lines = LogLines();
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

TEST_F(MainMenuTest, aSaveAndARefusedLoadAreToldInTheMessageLogInTheCurrentLanguage) {
    Localisation::ChangeLanguage(Localisation::Language::German);
    driver.Step(3);
    const std::string file = SaveRun("Rote Kapelle Nord");
    EXPECT_TRUE(Logged("Spiel gespeichert"));
    // SaveRun returns a bare file name, hence the slot folder in front. The save is overwritten
    // with nothing but a version line, which Load has to refuse.
    ASSERT_TRUE(
        engine::Files::WriteText(SaveGameSerialiser::SlotFolderPath(0) + file, "version: 1\n"));
    EXPECT_FALSE(SaveGameSerialiser::instance->Load(file));
    EXPECT_TRUE(Logged(VexaLocalisation::TextOf(LocalisationVexa::SAVEGAME_UNUSABLE)));
    // Pins the German wording itself, as the check above would also hold if the log and the table
    // shared a wrong text.
    EXPECT_EQ(VexaLocalisation::TextOf(LocalisationVexa::SAVEGAME_UNUSABLE),
              "Spielstand unbrauchbar");
}

TEST_F(MainMenuTest, continueOnAnUnusableLastSaveSaysWhyAndTheMenuOffersANewGame) {
    const std::string file = SaveRun("Rote Kapelle Nord");
    Restart();
    ASSERT_EQ(Label(std::string(kMain) + "BigButton"),
              Localisation::ui().StartText(Start::LoadGame));
    const std::string path = SaveGameSerialiser::SlotFolderPath(0) + file;
    const std::string whole = *engine::Files::ReadText(path);
    // Cuts the file to its first half, so 1000 bytes become 500. This comes after the restart
    // because the menu must first have accepted the save and offered to continue it; the damage is
    // then met on the click.
    ASSERT_TRUE(engine::Files::WriteText(path, whole.substr(0, whole.size() / 2)));
    ASSERT_TRUE(Click(std::string(kMain) + "BigButton"));
    ASSERT_TRUE(OnMainMenu());
    ASSERT_TRUE(Until([] { return ConfirmWindow::IsVisible(); }));
    EXPECT_EQ(ConfirmWindow::instance->proposition->GetText(),
              VexaLocalisation::TextOf(LocalisationVexa::SAVEGAME_CONTINUE_UNUSABLE));
    ASSERT_TRUE(Click(kYes));
    EXPECT_EQ(Label(std::string(kMain) + "BigButton"),
              Localisation::ui().StartText(Start::NewGame));
    EXPECT_TRUE(engine::Files::Exists(path)) << "the refused file stays for the player to delete";
}

TEST_F(MainMenuTest, theButtonUnderThePointerStandsOutUntilThePointerLeaves) {
    const std::string options = std::string(kMain) + "Buttons/OptionsButton";
    engine::GameObject* button = driver.Find(options);
    ASSERT_NE(button, nullptr);
    const std::optional<engine::Vector2> over = driver.ScreenPointOf(options);
    ASSERT_TRUE(over.has_value());
    // Taken before the pointer moves, so the growth is measured against the button's own scale:
    // 1.0 must become 1.1, and later return to 1.0 without any remainder.
    const float resting = button->transform().LocalScale().x;
    driver.MoveMouse(*over);
    driver.Step(2);
    EXPECT_FLOAT_EQ(button->transform().LocalScale().x, resting * 1.1f);
    driver.MoveMouse({2, 2});
    driver.Step(2);
    EXPECT_FLOAT_EQ(button->transform().LocalScale().x, resting);
}

TEST_F(MainMenuTest, theBuildVersionStaysOutOfSightAfterALanguageChange) {
    engine::GameObject* label = driver.Find(std::string(kMain) + "BuildVersion/Text");
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->ActiveSelf());
    EXPECT_EQ(Label(std::string(kMain) + "BuildVersion"), engine::Application::Version());
    // Switched on by hand first. The label is already hidden, so without this the last check would
    // pass even if a language change did nothing to it.
    label->SetActive(true);
    Localisation::ChangeLanguage(Localisation::Language::French);
    driver.Step();
    EXPECT_FALSE(label->ActiveSelf());
}

// The pointer over a menu button, or the keys' selection on it, once changed its fill by four
// grey levels in 255, which nobody sees.
TEST_F(MainMenuTest, thePointerOverAButtonAndTheKeysSelectionLightItUpPlainly) {
    const std::string path = std::string(kMain) + "BigButton";
    auto* fill = driver.FindComponent<engine::Image>(path);
    ASSERT_NE(fill, nullptr);
    engine::DrawList list;
    const engine::UiDrawContext context{list, nullptr, 1};
    // Mean brightness of the fill on a 0 to 255 scale. Channels are capped at 1 because anything
    // above that cannot look brighter: (1.4, 1, 0.4) counts as (1, 1, 0.4), giving 0.8 * 255 =
    // 204.
    auto grey = [&] {
        const engine::Color c = fill->DrawnColor(context);
        return (std::min(c.r, 1.f) + std::min(c.g, 1.f) + std::min(c.b, 1.f)) / 3 * 255;
    };
    const float normal = grey();
    const std::optional<engine::Vector2> centre = driver.ScreenPointOf(path);
    ASSERT_TRUE(centre);
    driver.MoveMouse(*centre);
    driver.Step(2);
    // At least 40 levels, so a fill resting at 100 has to reach 140.
    EXPECT_GE(grey() - normal, 40) << "under the pointer";
    driver.MoveMouse({1, 1});
    driver.Step(2);
    // The fill must be back to normal, within one level, before the button is selected; otherwise
    // leftover light from the pointer could pass for the selection's own.
    EXPECT_NEAR(grey(), normal, 1) << "the pointer gone";
    driver.FindComponent<engine::Button>(path)->Select();
    driver.Step(2);
    EXPECT_GE(grey() - normal, 40) << "selected by the keys";
}

}  // namespace
