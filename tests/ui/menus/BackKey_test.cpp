/*
 * Presses Escape in one menu state after another and checks that only the topmost layer answers:
 * an open question first, then a panel or sub-menu, and with none of these the quit question on
 * the main menu or the pause menu in a chapter. After each press three frames run so that it is
 * handled before the checks; where a whole scene has to close, the tests poll for it. The repeated
 * checks that no question is showing catch a press that closes one layer and also reaches the menu
 * beneath.
 */
#include "MenuFixture.h"
#include "engine/input/Cursor.h"
#include "engine/input/KeyCode.h"
#include "ui/QuitMenue.h"
#include "ui/UserInput.h"

namespace {

class BackKeyTest : public MenuFixture {
protected:
    void Back() {
        driver.PressKey(engine::KeyCode::Escape);
        driver.Step(3);
    }
};

TEST_F(BackKeyTest, onTheMainMenuItAsksToQuitAndASecondPressAnswersNo) {
    Back();
    ASSERT_TRUE(ConfirmWindow::IsVisible());
    Back();
    EXPECT_FALSE(ConfirmWindow::IsVisible());
    EXPECT_FALSE(engine::Application::QuitRequested());
    // The main menu's buttons have to work again once the question is gone.
    EXPECT_TRUE(MenuScreenController::instance->optionsButton->Interactable());
}

TEST_F(BackKeyTest, closesTheTopmostSubMenuOfTheMainMenuInsteadOfAskingToQuit) {
    OpenOptions();
    Back();
    // The options are a scene of their own, and its unloading can take more frames than Back
    // steps, so the test polls until the scene is no longer valid.
    ASSERT_TRUE(
        Until([] { return !engine::SceneManager::GetSceneByName("OptionsMenue").IsValid(); }));
    EXPECT_FALSE(ConfirmWindow::IsVisible());

    OpenLoadMenu();
    Back();
    ASSERT_TRUE(
        Until([] { return !engine::SceneManager::GetSceneByName("LoadingMenu").IsValid(); }));
    EXPECT_FALSE(ConfirmWindow::IsVisible());

    // The language menu is an object inside the main menu and not a scene, so it is checked
    // straight after the press. Its object and the isInLanguageMenu flag have to change together.
    MenuScreenController& menu = *MenuScreenController::instance.Get();
    ASSERT_TRUE(Click(std::string(kMain) + "Buttons/LanguageButton"));
    ASSERT_TRUE(menu.languageMenue->ActiveSelf());
    Back();
    EXPECT_FALSE(menu.languageMenue->ActiveSelf());
    EXPECT_FALSE(menu.isInLanguageMenu);
    EXPECT_FALSE(ConfirmWindow::IsVisible());
}

TEST_F(BackKeyTest, withTheLegalPanelUpOnePressClosesOnlyThePanel) {
    OpenOptions();
    VOVER_OptionsMenue::internalInstance->OpenLegalPanel();
    Back();
    // Both the options menu and its main panel must survive; a press handled twice would close the
    // menu along with the legal panel.
    EXPECT_TRUE(VOVER_OptionsMenue::IsActive);
    EXPECT_TRUE(VOVER_OptionsMenue::internalInstance->optionsPanel->ActiveSelf());
}

TEST_F(BackKeyTest, onTheGameModeChoiceItReturnsToTheMainMenu) {
    ASSERT_TRUE(Click(std::string(kMain) + "BigButton"));
    ASSERT_TRUE(Until([] { return GameModeMenu::IsActive; }));
    driver.Step(2);
    Back();
    ASSERT_TRUE(OnMainMenu());
    EXPECT_FALSE(ConfirmWindow::IsVisible());
}

TEST_F(BackKeyTest, thePauseMenuStaysShutOverTheMainMenuAndOptions) {
    ASSERT_NE(QuitMenue::instance.Get(), nullptr);
    EXPECT_FALSE(QuitMenue::instance->GetQuitMenuAllowed());
    OpenOptions();
    EXPECT_FALSE(QuitMenue::instance->GetQuitMenuAllowed());
    // A direct toggle and a loss of focus are both ways to open the pause menu, and neither may
    // work while it is forbidden.
    QuitMenue::instance->ToggleMenue();
    engine::Application::NotifyFocus(false);
    driver.Step();
    EXPECT_FALSE(QuitMenue::instance->IsVisible());
}

TEST_F(BackKeyTest, aControllerNeverShowsTheCursorButEveryTypeHidesIt) {
    UserInput& input = *UserInput::instance.Get();
    for (auto [type, shown] :
         {std::pair{UserInput::Type::Mouse, true}, std::pair{UserInput::Type::Touch, true},
          std::pair{UserInput::Type::Controller, false}}) {
        input.type = type;
        // Hiding first gives each type the same start. Without it, a cursor left visible by the
        // touch round would be mistaken for one that the controller round had shown.
        UserInput::CursorVisible(false);
        EXPECT_FALSE(engine::Cursor::Visible());
        UserInput::CursorVisible(true);
        EXPECT_EQ(engine::Cursor::Visible(), shown) << engine::Enum<UserInput::Type>::Name(type);
    }
}

}  // namespace

namespace {

class BackKeyPauseMenuTest : public MenuFixture {
protected:
    void Back() {
        driver.PressKey(engine::KeyCode::Escape);
        driver.Step(3);
    }
    static constexpr const char* kCard = "QuitMenueCanvas/QuitMenue/Container/Card/";
};

TEST_F(BackKeyPauseMenuTest, inAChapterTheBackKeyOpensItAndTheOptionsFromItReturnToIt) {
    engine::SceneManager::LoadScene("Game_Ch01");
    // The scene becomes active some frames after LoadScene, so the pause menu is looked at only
    // once the chapter's name is reported.
    ASSERT_TRUE(Until([] { return engine::SceneManager::GetActiveScene().Name() == "Game_Ch01"; }));
    driver.Step(3);
    QuitMenue& pause = *QuitMenue::instance.Get();
    EXPECT_TRUE(pause.GetQuitMenuAllowed());
    Back();
    ASSERT_TRUE(pause.IsVisible());
    ASSERT_TRUE(Click(std::string(kCard) + "ResumeButton"));
    EXPECT_FALSE(pause.IsVisible());

    Back();
    ASSERT_TRUE(pause.IsVisible());
    ASSERT_TRUE(Click(std::string(kCard) + "OptionsButton"));
    ASSERT_TRUE(Until([] { return VOVER_OptionsMenue::IsActive; }));
    // Opening the options hides the pause menu but leaves it allowed, which is what lets it come
    // back when they close.
    EXPECT_FALSE(pause.IsVisible());
    EXPECT_TRUE(pause.GetQuitMenuAllowed());
    Back();
    ASSERT_TRUE(Until([] { return !VOVER_OptionsMenue::IsActive; }));
    EXPECT_TRUE(pause.IsVisible());

    ASSERT_TRUE(Click(std::string(kCard) + "ResumeButton"));
    engine::Application::NotifyFocus(false);
    driver.Step();
    EXPECT_TRUE(pause.IsVisible()) << "losing focus pauses the game";
    // The menu is already open here, so a focus loss that simply toggled it would shut it again.
    engine::Application::NotifyFocus(false);
    driver.Step();
    EXPECT_TRUE(pause.IsVisible()) << "losing focus again leaves the menu open";

    ASSERT_TRUE(Click(std::string(kCard) + "QuitButton"));
    ASSERT_TRUE(ConfirmWindow::IsVisible());
    // The question lies over the pause menu, and the press may take away only the question: the
    // menu stays and the game does not quit.
    Back();
    EXPECT_FALSE(ConfirmWindow::IsVisible());
    EXPECT_TRUE(pause.IsVisible());
    EXPECT_FALSE(engine::Application::QuitRequested());
}

}  // namespace
