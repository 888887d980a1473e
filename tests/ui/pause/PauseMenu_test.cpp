#include <functional>
#include <string>
#include <vector>

#include "PauseFixture.h"
#include "game/DataController.h"
#include "ui/GameRestarter.h"
#include "ui/UI_Management.h"

namespace {

using PauseMenuTest = PauseFixture;

TEST_F(PauseMenuTest, whileAnIntroSceneIsLoadedNothingOpensIt) {
    EnterChapter();
    LoadOver("Intro");
    Pause().SetQuitMenuAllowed(true);
    PollOnce();
    struct Opener {
        const char* name;
        std::function<void()> open;
    };
    const Opener openers[] = {
        {"back key", [&] { Back(); }},
        {"settings button", [&] { Click(kGear); }},
        {"focus loss", [&] { engine::Application::NotifyFocus(false), driver.Step(); }},
        {"toggle", [&] { Pause().ToggleMenue(), driver.Step(); }},
    };
    for (const Opener& opener : openers) {
        opener.open();
        EXPECT_FALSE(Pause().IsVisible()) << opener.name;
    }
    Unload("Intro");
    Pause().ToggleMenue();
    EXPECT_TRUE(Pause().IsVisible()) << "allowed and nothing in the way once the intro is gone";
}

TEST_F(PauseMenuTest, askedToShowTwiceItIsListedOnceAndOneResumeClosesIt) {
    EnterChapter();
    const int before = UI_Management::OpenMenuCount();
    Pause().SetVisibility(true);
    Pause().SetVisibility(true);
    EXPECT_EQ(UI_Management::OpenMenuCount(), before + 1);
    ASSERT_TRUE(Click(std::string(kCard) + "ResumeButton"));
    EXPECT_FALSE(Pause().IsVisible());
    EXPECT_EQ(UI_Management::OpenMenuCount(), before);
}

TEST_F(PauseMenuTest, losingFocusOpensItOnlyWhenNothingHoldsItBack) {
    EnterChapter();
    ASSERT_TRUE(ConfirmWindow::Instantiate(ConfirmWindow::Type::ReturnToMain, "Leave?"));
    driver.Step();
    engine::Application::NotifyFocus(false);
    driver.Step();
    EXPECT_FALSE(Pause().IsVisible()) << "with the confirm dialog up";
    ConfirmWindow::instance->Button_Cancel();
    driver.Step();

    LoadOver("TutorialMenue");
    engine::Application::NotifyFocus(false);
    driver.Step();
    EXPECT_FALSE(Pause().IsVisible()) << "over the tutorial menu";
    Unload("TutorialMenue");
    Pause().SetQuitMenuAllowed(true);

    engine::Application::NotifyFocus(false);
    driver.Step();
    EXPECT_TRUE(Pause().IsVisible()) << "in the chapter";
    engine::Application::NotifyFocus(false);
    driver.Step();
    EXPECT_TRUE(Pause().IsVisible()) << "losing focus again";
}

TEST_F(PauseMenuTest, theAllowanceWalkForbidsItExactlyWhenALoadedSceneDoes) {
    struct Case {
        std::vector<const char*> over;
        bool allowed;
    };
    const Case cases[] = {
        {{}, true},
        {{"OptionsMenue"}, true},
        {{"LoadingMenu"}, true},
        {{"TutorialMenue"}, false},
        {{"LoadingMenu", "CreditsScene"}, false},
    };
    EnterChapter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.over.empty() ? "the chapter alone" : c.over.back());
        for (const char* scene : c.over) LoadOver(scene);
        Pause().SetQuitMenuAllowed(!c.allowed);
        Pause().CheckQuitMenuAllowance();
        EXPECT_EQ(Pause().GetQuitMenuAllowed(), c.allowed);
        for (const char* scene : c.over) Unload(scene);
    }
}

TEST_F(PauseMenuTest, theAllowanceWalkKeepsItShutOverTheMainMenusOptions) {
    OpenOptions();
    Pause().SetQuitMenuAllowed(true);
    Pause().CheckQuitMenuAllowance();
    EXPECT_FALSE(Pause().GetQuitMenuAllowed());
}

TEST_F(PauseMenuTest, restartGoesToTheIntroAndTheNextStartBringsAFreshController) {
    EnterChapter();
    Pause().ToggleMenue();
    ASSERT_TRUE(Pause().IsVisible());
    engine::Ref<DataController> old = DataController::instance;
    old->gameSystemData.groupName = "Rote Kapelle";

    Pause().RestartGame();
    ASSERT_TRUE(Until([] { return ActiveScene() == "Intro"; }));
    driver.Step(2);
    EXPECT_FALSE(old) << "the old run's controller is gone";
    EXPECT_FALSE(Pause().IsVisible());
    EXPECT_EQ(UI_Management::OpenMenuCount(), 0);
    Pause().ToggleMenue();
    EXPECT_FALSE(Pause().IsVisible()) << "the intro keeps the menu shut";

    // What the intro does when it ends.
    engine::SceneManager::LoadScene("Persistent");
    ASSERT_TRUE(OnMainMenu());
    ASSERT_NE(DataController::instance.Get(), nullptr);
    EXPECT_NE(DataController::instance->gameSystemData.groupName, "Rote Kapelle");
}

TEST_F(PauseMenuTest, aDemoRestarterTakesTheRestartOverAndMayRefuseIt) {
    for (bool active : {true, false}) {
        SCOPED_TRACE(active ? "active" : "switched off");
        EnterChapter();
        auto* restarter =
            engine::GameObject::Create("GameRestarter")->AddComponent<GameRestarter>();
        restarter->active = active;
        restarter->elapsedTime = 42;
        GameRestarter::instance = engine::Ref<GameRestarter>(restarter);
        engine::Ref<DataController> controller = DataController::instance;
        Pause().ToggleMenue();
        engine::LogCapture capture;

        Pause().RestartGame();
        EXPECT_EQ(restarter->elapsedTime, 0) << "a restart counts as the player's touch";
        if (active) {
            ASSERT_TRUE(Until([] { return ActiveScene() == "Intro"; }));
        }
        driver.Step(5);
        EXPECT_EQ(capture.Contains("Restarting with Video."), active);
        EXPECT_EQ(ActiveScene(), active ? "Intro" : "Game_Ch01");
        EXPECT_EQ(static_cast<bool>(controller), !active);
        EXPECT_FALSE(Pause().IsVisible());
        Restart();
    }
}

}  // namespace
