#include <initializer_list>
#include <string>
#include <vector>

#include "PauseFixture.h"
#include "base/VOVER_Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/DataController.h"
#include "game/LoadingScreenTexts.h"
#include "game/PrologueSceneController.h"

namespace {

using SettingsButtonTest = PauseFixture;

TEST_F(SettingsButtonTest, inAChapterItShowsAndItsClickOpensThePauseMenu) {
    IngameSettingsButton* built = IngameSettingsButton::Instance.Get();
    ASSERT_NE(built, nullptr) << "the menus build the button with the pause menu";
    PollOnce();
    EXPECT_FALSE(GearDrawn()) << "the main menu offers no settings button";
    EXPECT_FALSE(QuitMenue::SettingsButtonVisible());

    EnterChapter();
    PollOnce();
    EXPECT_EQ(IngameSettingsButton::Instance.Get(), built)
        << "the button outlives the scene change";
    EXPECT_TRUE(Gear().IsVisible());
    EXPECT_TRUE(QuitMenue::SettingsButtonVisible());

    ASSERT_TRUE(Click(kGear));
    ASSERT_TRUE(Pause().IsVisible());
    EXPECT_FALSE(GearDrawn()) << "the open menu takes its button away";
    ASSERT_TRUE(Click(std::string(kCard) + "ResumeButton"));
    EXPECT_FALSE(Pause().IsVisible());
    EXPECT_TRUE(Gear().IsVisible());
}

TEST_F(SettingsButtonTest, theScreensOpenedFromThePauseMenuReopenItOnlyWhileTheButtonIsVisible) {
    struct Case {
        const char* button;
        const char* scene;
        const char* close;
        bool gearHidden;
    };
    const Case cases[] = {
        {"OptionsButton", "OptionsMenue",
         "OptionsMenueCanvas/OptionsMenue/OptionsPanel/CloseButton", false},
        {"LoadButton", "LoadingMenu", "LoadingMenuCanvas/LoadingMenu/Card/CloseButton", false},
        {"OptionsButton", "OptionsMenue",
         "OptionsMenueCanvas/OptionsMenue/OptionsPanel/CloseButton", true},
        {"LoadButton", "LoadingMenu", "LoadingMenuCanvas/LoadingMenu/Card/CloseButton", true},
    };
    EnterChapter();
    PollOnce();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.gearHidden ? " with the button hidden" : ""));
        ASSERT_TRUE(Click(kGear));
        ASSERT_TRUE(Pause().IsVisible());
        ASSERT_TRUE(Click(std::string(kCard) + c.button));
        ASSERT_TRUE(Until([&] { return Loaded(c.scene); }));
        driver.Step(2);
        EXPECT_FALSE(Pause().IsVisible());
        EXPECT_TRUE(Pause().GetQuitMenuAllowed());
        if (c.gearHidden) Gear().ToggleVisibility(false);
        ASSERT_TRUE(Click(c.close));
        ASSERT_TRUE(Until([&] { return !Loaded(c.scene); }));
        driver.Step(2);
        EXPECT_EQ(Pause().IsVisible(), !c.gearHidden);
        if (Pause().IsVisible()) {
            ASSERT_TRUE(Click(std::string(kCard) + "ResumeButton"));
        }
        Gear().ToggleVisibility(true);
        PollOnce();
    }
}

TEST_F(SettingsButtonTest,
       aPermissionChangeDuringTheLoadingScreenAppliesOnlyAfterItWithTheLastValue) {
    const std::vector<std::vector<bool>> cases = {{false}, {false, true}, {false, true, false}};
    EnterChapter();
    for (const std::vector<bool>& changes : cases) {
        SCOPED_TRACE(changes.size());
        ASSERT_TRUE(GearDrawn());
        LoadOver("ChapterScreen");
        ASSERT_TRUE(LoadingScreenTexts::IsEnabled);
        for (bool change : changes) {
            QuitMenue::SetCanShowSettingsButton(change);
            driver.Step(2);
            EXPECT_FALSE(GearDrawn()) << "shown over the loading screen";
        }
        Unload("ChapterScreen");
        ASSERT_FALSE(LoadingScreenTexts::IsEnabled);
        driver.Step(2);
        EXPECT_EQ(Gear().isActive, changes.back());
        EXPECT_EQ(GearDrawn(), changes.back());
        QuitMenue::SetCanShowSettingsButton(true);
        Gear().ToggleVisibility(true);
    }
}

TEST_F(SettingsButtonTest, aNewChapterKeepsItOffItsLoadingScreenAndShowsItInTheChapter) {
    DataController& controller = *DataController::instance.Get();
    controller.PrepareChapter(GameSystemData::Chapter::Chapter1);
    ASSERT_TRUE(VOVER_Scene::Load(VOVER_Scene::ChapterScreen_CurrentChapter()));
    bool sawLoadingScreen = false, drawnOverIt = false;
    ASSERT_TRUE(driver.RunUntil(
        [&] {
            sawLoadingScreen |= LoadingScreenTexts::IsEnabled;
            drawnOverIt |= LoadingScreenTexts::IsEnabled && GearDrawn();
            return ActiveScene() == "PrologueScene";
        },
        6000));
    EXPECT_TRUE(sawLoadingScreen);
    EXPECT_FALSE(drawnOverIt);
    EXPECT_FALSE(GearDrawn()) << "the prologue offers no settings button";

    auto* prologue = engine::FindObjectOfType<PrologueSceneController>();
    ASSERT_NE(prologue, nullptr);
    prologue->LoadGame();
    ASSERT_TRUE(Until([] { return ActiveScene() == "Game_Ch01"; }));
    PollOnce();
    EXPECT_TRUE(Gear().IsVisible());
}

TEST_F(SettingsButtonTest, itsFadeFollowsThePauseMenuAllowanceWithinOnePollPeriod) {
    constexpr double kFrame = 0.01;
    // A quarter of a second, counted in frames, and the frame the poll lands in.
    constexpr int limit = static_cast<int>(0.25 / kFrame) + 1;
    driver.SetFrameStep(kFrame);
    engine::CanvasGroup& group = *Gear().canvasGroup.Get();
    auto framesUntilShown = [&] {
        int frames = 0;
        while (group.Alpha() < 1 && frames <= 4 * limit) {
            driver.Step();
            ++frames;
        }
        return frames;
    };
    PollOnce();
    ASSERT_EQ(group.Alpha(), 0) << "over the main menu";
    engine::SceneManager::LoadScene("Game_Ch01");
    ASSERT_TRUE(Until([] { return Pause().GetQuitMenuAllowed(); }));
    EXPECT_LE(framesUntilShown(), limit) << "entering a chapter";
    EXPECT_TRUE(group.Interactable());

    // The menu becomes allowed at different points of the poll's period.
    for (int offset : {0, 3, 9, 17, 24}) {
        SCOPED_TRACE(offset);
        Pause().SetQuitMenuAllowed(false);
        ASSERT_TRUE(driver.RunUntil([&] { return group.Alpha() == 0; }, limit + 1));
        EXPECT_FALSE(group.Interactable());
        EXPECT_FALSE(Gear().IsVisible());
        driver.Step(offset);
        Pause().SetQuitMenuAllowed(true);
        EXPECT_LE(framesUntilShown(), limit);
        EXPECT_TRUE(group.Interactable());
    }
}

TEST_F(SettingsButtonTest, theTutorialMenuAndTutorialsHideItAndGiveItBack) {
    EnterChapter();
    PollOnce();
    LoadOver("TutorialMenue");
    EXPECT_FALSE(GearDrawn());
    EXPECT_FALSE(Pause().GetQuitMenuAllowed());
    Unload("TutorialMenue");
    EXPECT_TRUE(GearDrawn());
    PollOnce();
    EXPECT_TRUE(Pause().GetQuitMenuAllowed()) << "the chapter that stays allows the menu again";
    EXPECT_TRUE(Gear().IsVisible());

    // A tutorial's temporary hiding and the asked-for state, in either order.
    struct Case {
        bool activeBefore;
        bool activeDuring;
        bool drawnAfter;
    };
    for (Case c : {Case{true, true, true}, Case{false, true, true}, Case{true, false, false},
                   Case{false, false, false}}) {
        SCOPED_TRACE(std::to_string(c.activeBefore) + std::to_string(c.activeDuring));
        Gear().ToggleVisibility(c.activeBefore);
        Gear().HideTemporary(true);
        EXPECT_FALSE(GearDrawn());
        Gear().ToggleVisibility(c.activeDuring);
        EXPECT_FALSE(GearDrawn());
        Gear().HideTemporary(false);
        EXPECT_EQ(GearDrawn(), c.drawnAfter);
    }
}

TEST_F(SettingsButtonTest, aSecondButtonReportsItselfAndGoes) {
    IngameSettingsButton* first = IngameSettingsButton::Instance.Get();
    engine::LogCapture capture;
    engine::GameObject* extra = engine::GameObject::Create("ExtraGear");
    extra->AddComponent<engine::RectTransform>();
    extra->AddComponent<engine::Image>();
    extra->AddComponent<IngameSettingsButton>();
    engine::Ref<engine::GameObject> extraRef(extra);
    driver.Step();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Multiple IngameSettingsButton found"));
    EXPECT_FALSE(extraRef);
    EXPECT_EQ(IngameSettingsButton::Instance.Get(), first);
}

}  // namespace
