#include <string>

#include "KeyboardPlayer.h"
#include "PauseFixture.h"

namespace {

using engine::KeyCode;

// The pause menu over a chapter, played without the mouse.
class KeyboardPauseTest : public PauseFixture {
protected:
    std::string Card(const char* button) const { return std::string(kCard) + button; }

    KeyboardPlayer keys{driver};
};

TEST_F(KeyboardPauseTest, theBackKeyOpensItAndEveryScreenItLeadsToComesBackByKeys) {
    EnterChapter();
    PollOnce();
    keys.Key(KeyCode::Escape);
    ASSERT_TRUE(Pause().IsVisible());
    EXPECT_FALSE(keys.TabTo(kGear)) << "the settings button under the open menu is out of reach";

    ASSERT_TRUE(keys.Use(Card("OptionsButton")));
    ASSERT_TRUE(Until([] { return VOVER_OptionsMenue::IsActive; }));
    driver.Step(2);
    keys.Key(KeyCode::Escape);
    ASSERT_TRUE(Until([] { return !Loaded("OptionsMenue"); }));
    driver.Step(2);
    EXPECT_TRUE(Pause().IsVisible()) << "closing the options goes back to the pause menu";

    ASSERT_TRUE(keys.Use(Card("LoadButton")));
    ASSERT_TRUE(Until([] { return LoadMenuController::Instance.Get() != nullptr; }));
    driver.Step(2);
    keys.Key(KeyCode::Escape);
    ASSERT_TRUE(Until([] { return !Loaded("LoadingMenu"); }));
    driver.Step(2);
    EXPECT_TRUE(Pause().IsVisible());

    ASSERT_TRUE(keys.Use(Card("ResumeButton")));
    EXPECT_FALSE(Pause().IsVisible());
    keys.Key(KeyCode::Escape);
    EXPECT_TRUE(Pause().IsVisible());
    keys.Key(KeyCode::Escape);
    EXPECT_FALSE(Pause().IsVisible()) << "the back key closes what it opened";
}

TEST_F(KeyboardPauseTest, theWayBackToTheMainMenuAsksFirstAndTheReadyAnswerStays) {
    EnterChapter();
    PollOnce();
    keys.Key(KeyCode::Escape);
    ASSERT_TRUE(keys.Use(Card("MainMenuButton")));
    ASSERT_TRUE(ConfirmWindow::IsVisible());
    keys.Key(KeyCode::Return);
    EXPECT_FALSE(ConfirmWindow::IsVisible());
    EXPECT_TRUE(Pause().IsVisible()) << "no leaves the pause menu open";
    EXPECT_EQ(ActiveScene(), "Game_Ch01");

    ASSERT_TRUE(keys.Use(Card("MainMenuButton")));
    ASSERT_TRUE(keys.Use(kYes));
    ASSERT_TRUE(OnMainMenu());
    EXPECT_FALSE(Pause().IsVisible());
}

}  // namespace
