#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/GameIO.h"
#include "base/LoadingSymbol.h"
#include "base/VOVER_Scene.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/TemporaryPaths.h"
#include "engine/ui/Text.h"
#include "game/ChapterTexts.h"
#include "game/DataController.h"
#include "game/LoadingScreenTexts.h"
#include "game/PrologueSceneController.h"
#include "narrative/GroupStory.h"
#include "narrative/HistoricEventController.h"
#include "narrative/New_EpilogueController.h"
#include "scenes/GameScenes.h"
#include "support/RealContentFixture.h"
#include "support/ResultsPlayer.h"
#include "ui/GameMessageLog.h"
#include "ui/TextMeshTyper.h"
#include "ui/TutorialManager.h"

namespace {

// A new run in chapter 1 on the real content: from the creation screen through the loading
// screen and the prologue into the chapter scene, which takes the week's morale. Then the week
// router's route to the chapter's end: each week goes straight to the results scene, with no
// action planned (the city map's own weeks are played by the chapter play tests), and the
// morale the map takes at each week's start is given back, so the route shows only the
// historic scenes and the week's summaries the date table and the chapter length decide.
class ChapterOneScenarioTest : public RealContentFixture {
protected:
    void TearDown() override {
        RealContentFixture::TearDown();
        GameIO::DeleteAll();
    }

    std::string Scene() const { return engine::SceneManager::GetActiveScene().Name(); }
    bool ReachScene(std::string_view name, int frames = 30) {
        return driver.RunUntil([&] { return Scene() == name; }, frames);
    }
    // The week's results played through, with the morale the city map took at the week's
    // start made up for, as missions would, so no low-morale scene enters the route.
    void CloseWeek(DataController& controller) {
        controller.ChangeMoraleValue(-controller.gameSystemData.weeklyDeductedMorale, false,
                                     DataController::moraleChangeReason::missions);
        ASSERT_TRUE(PlayResultsThrough(driver, 3000, nullptr, true));
    }
    // As a player does: each tutorial that shows is read and closed with its button.
    void CloseTutorials() {
        for (int shown = 0; shown < 8 && TutorialManager::Showing(); ++shown) {
            ASSERT_TRUE(driver.Click("TutorialCanvas/TutorialScreen/TutorialCard/ContinueButton"));
            driver.Step(30);
        }
        EXPECT_FALSE(TutorialManager::Showing());
    }
};

TEST_F(ChapterOneScenarioTest, aNewRunReachesTheMapAndTheWeekRouterTakesItToTheChapterEnd) {
    bool loaded = false;
    DataController::LoadFinished.Subscribe([&] { loaded = true; });
    RegisterGameScenes();
    engine::SceneManager::LoadScene("Persistent");
    ASSERT_TRUE(driver.RunUntil([&] { return loaded; }, 60));
    ASSERT_TRUE(ReachScene("MenuScreen"));
    ASSERT_TRUE(LoadingSymbol::instance);
    EXPECT_FALSE(LoadingSymbol::instance->active);

    DataController& controller = *DataController::instance.Get();
    controller.gameSystemData.SetSupporter(0);
    // The run starts where a player starts it: on the creation screen, with the start group's
    // player confirmed by two presses on the portrait.
    ASSERT_TRUE(VOVER_Scene::Load(VOVER_Scene::Menu_CharacterCreation));
    ASSERT_TRUE(ReachScene("CharacterCreationMenu"));
    driver.Step(3);
    ASSERT_TRUE(TutorialManager::Showing()) << "the creation screen explains itself first";
    CloseTutorials();
    ASSERT_TRUE(driver.Click("CharacterCreationCanvas/PortraitButton"));
    driver.Step(2);
    ASSERT_TRUE(driver.Click("CharacterCreationCanvas/PortraitButton"));
    EXPECT_GE(controller.GroupSize(), 3);
    ASSERT_TRUE(controller.Player());
    EXPECT_TRUE(controller.Player()->isPlayerCharacter);
    EXPECT_EQ(
        controller.gameSystemData.groupName,
        controller.Player()->lastName + "-" + controller.allMemberData[1]->lastName + "-Gruppe");
    EXPECT_EQ(DataController::GroupOwned(ItemData::ItemKey::MONEY), 20);
    EXPECT_TRUE(LoadingSymbol::instance->active);
    ASSERT_TRUE(ReachScene("ChapterScreen"));
    EXPECT_FALSE(LoadingSymbol::instance->active);
    auto* screen = engine::FindObjectOfType<LoadingScreenTexts>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(driver.RunUntil(
        [&] { return screen->nextMessage >= LoadingScreenTexts::randomMessageStartID; }, 30));
    ASSERT_GE(screen->loadingTexts.size(), 3u);
    EXPECT_EQ(screen->titleDisplay->GetText(),
              screen->loadingTexts[0] + " 1: " + screen->loadingTexts[1]);
    for (int second = 0; second < 120 && Scene() != "PrologueScene"; ++second)
        driver.AdvanceSeconds(1);
    ASSERT_EQ(Scene(), "PrologueScene");
    auto* prologue = engine::FindObjectOfType<PrologueSceneController>();
    ASSERT_NE(prologue, nullptr);
    ASSERT_TRUE(prologue->typer && prologue->typer->m_TextComponent);
    engine::Text& story = *prologue->typer->m_TextComponent;
    EXPECT_FALSE(story.GetText().empty());
    EXPECT_EQ(story.GetText().find("(GroupStory"), std::string::npos);
    EXPECT_LT(story.MaxVisibleCharacters(), static_cast<int>(story.GetText().size()))
        << "the story is typed out, not shown whole";
    GameMessageLog::Show(false);
    const int moraleBefore = controller.GetMoraleValue();
    prologue->LoadGame();
    ASSERT_TRUE(GameMessageLog::instance);
    EXPECT_TRUE(GameMessageLog::instance->Visible);
    ASSERT_TRUE(ReachScene("Game_Ch01"));
    EXPECT_EQ(controller.week, 1);
    driver.Step(2);
    EXPECT_EQ(controller.GetMoraleValue(),
              moraleBefore + controller.gameSystemData.weeklyDeductedMorale);

    std::vector<std::string> route;
    for (int guard = 0; guard < 40 && Scene() != "EpilogueScene"; ++guard) {
        ASSERT_TRUE(VOVER_Scene::Load(VOVER_Scene::Mission_Results));
        ASSERT_TRUE(ReachScene("MapMissionResults"));
        CloseWeek(controller);
        driver.Step(2);
        route.push_back(std::to_string(controller.week) + ":" + Scene());
        if (auto* historic = engine::FindObjectOfType<HistoricEventController>()) {
            historic->LeaveStory();
            driver.Step(3);
            route.push_back(std::to_string(controller.week) + ":" + Scene());
        }
        if (Scene() == "WeekEndResults") {
            driver.Step(2);
            ASSERT_TRUE(driver.Click("WeekEndResultsCanvas/Card/ContinueButton"));
            ASSERT_TRUE(ReachScene("Game_Ch01"));
        }
    }
    ASSERT_EQ(Scene(), "EpilogueScene");

    std::vector<std::string> expected;
    for (int week = 2; week <= 20; ++week) {
        if (week == 5 || week == 9 || week == 15) {
            expected.push_back(std::to_string(week - 1) + ":HE_" +
                               std::string(week == 5   ? "ReichstagFire"
                                           : week == 9 ? "Boycott"
                                                       : "BookBurning"));
        }
        expected.push_back(std::to_string(week) + ":WeekEndResults");
    }
    expected.push_back("20:EpilogueScene");
    EXPECT_EQ(route, expected);

    EXPECT_EQ(controller.week, 20);
    EXPECT_FALSE(controller.chapterWon);
    EXPECT_EQ(controller.ending, New_EpilogueController::Ending::GameOver_Failure);
    EXPECT_EQ(controller.gameSystemData.Supporter(), 0);
    EXPECT_GT(DataController::GroupOwned(ItemData::ItemKey::MONEY), 0);
    ASSERT_TRUE(controller.groupStoryData);
    EXPECT_EQ(controller.groupStoryData->groupStoryText,
              ChapterTexts::GetGroupStory(GroupStory::StoryID::ChapterEnd_ch1) + "\n\n" +
                  ChapterTexts::GetGroupStory(GroupStory::StoryID::ChapterEnd_failure_ch1));
    EXPECT_EQ(controller.groupStoryData->groupStoryText.find("(GroupStory"), std::string::npos);
}

}  // namespace
