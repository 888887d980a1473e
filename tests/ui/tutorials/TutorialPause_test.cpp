/*
 * Checks how tutorials and the pause menu give way to each other inside a chapter. Both tests
 * enter a chapter and send Back presses, each of which may close just the topmost thing.
 */
#include <string>

#include "PauseFixture.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialMenue.h"
#include "ui/TutorialScreen.h"

namespace {

class TutorialPauseTest : public PauseFixture {};

}  // namespace

TEST_F(TutorialPauseTest, theTutorialsOfThePauseMenuGoBackToThePauseMenu) {
    EnterChapter();
    Back();
    ASSERT_TRUE(Pause().IsVisible());
    ASSERT_TRUE(Click(std::string(kCard) + "TutorialButton"));
    // The tutorial menu comes with a scene of its own, so its instance is null until that has
    // loaded.
    ASSERT_TRUE(Until([] { return TutorialMenue::instance.Get() != nullptr; }));
    driver.Step(2);
    EXPECT_FALSE(Pause().IsVisible());
    ASSERT_TRUE(
        Click("TutorialMenueCanvas/TutorialMenue/Card/TutorialList/Generated Button:LevelUp"));
    ASSERT_TRUE(TutorialMenue::instance->tutorialScreen->IsVisible());
    // The first Back closes the opened tutorial, the second leaves the list.
    Back();
    EXPECT_FALSE(TutorialMenue::instance->tutorialScreen->IsVisible());
    Back();
    ASSERT_TRUE(Until([] { return !Loaded("TutorialMenue"); }));
    driver.Step(2);
    EXPECT_TRUE(Pause().IsVisible()) << "leaving the menu in a chapter reopens the pause menu";
}

TEST_F(TutorialPauseTest, aTutorialInTheChapterHoldsThePauseMenuBackUntilItCloses) {
    EnterChapter();
    ASSERT_TRUE(TutorialManager::Call(VOVER::Tutorial::Member_Injured));
    driver.Step(2);
    EXPECT_FALSE(Pause().GetQuitMenuAllowed());
    // This press is used up by the tutorial and must not open the pause menu as well; the next one
    // does.
    Back();
    EXPECT_FALSE(TutorialManager::instance->tutorialScreen->IsVisible()) << "Escape closes it";
    EXPECT_FALSE(Pause().IsVisible());
    EXPECT_TRUE(Pause().GetQuitMenuAllowed()) << "the end of the tutorials allows it again";
    Back();
    EXPECT_TRUE(Pause().IsVisible());
}
