#include "WeekFixture.h"
#include "engine/core/GameObject.h"
#include "game/ChapterStartSets.h"
#include "game/DataController.h"
#include "game/QuestSystemManager.h"
#include "narrative/New_EpilogueController.h"
#include "resolution/ArrestController.h"

namespace {

using Chapter = GameSystemData::Chapter;

TEST_F(WeekFixture, ChapterGoalsCountWhatTheChapterAdded) {
    auto& data = controller->gameSystemData;
    data.supportGoal = 100;
    data.SetSupporter(100);
    EXPECT_TRUE(QuestSystemManager::ChapterGoal());
    data.gameChapter = Chapter::Chapter2;
    data.supportGoal = 50;
    data.supportAfterChapter[0] = 120;
    data.SetSupporter(169);
    EXPECT_FALSE(QuestSystemManager::ChapterGoal());
    data.SetSupporter(170);
    EXPECT_TRUE(QuestSystemManager::ChapterGoal());
    data.supportGoal = 0;
    data.SetSupporter(0);
    EXPECT_TRUE(QuestSystemManager::ChapterGoal());
    data.gameChapter = Chapter::Chapter4;
    controller->finalTurn = 20;
    controller->week = 20;
    EXPECT_FALSE(QuestSystemManager::ChapterGoal());
    controller->week = 21;
    EXPECT_TRUE(QuestSystemManager::ChapterGoal());
}

TEST_F(
    WeekFixture,
    PreparingAChapterFreesTheInjuredAndTheJailedEndsPregnanciesAndForgetsArrestsOutsideHardMode) {
    controller->gameObject().AddComponent<ArrestController>();
    auto emil = controller->allMemberData[1];
    emil->status = MemberData::Status::injured;
    emil->injuredWeeks = 3;
    // One still in prison, one hurt in prison: both leave it with the chapter.
    auto greta = Person("Greta", "Voss", 3);
    greta->status = MemberData::Status::arrested;
    greta->SetHowLongMemberIsArrested(6);
    auto karl = Person("Karl", "Winter", 4);
    karl->status = MemberData::Status::arrested;
    karl->SetHowLongMemberIsArrested(4);
    karl->injuredWeeks = 2;
    controller->allMemberData.push_back(greta);
    controller->allMemberData.push_back(karl);
    player->timesCharacterGotArrested = 2;
    player->individualHeat = 40;
    greta->pregnant = true;
    controller->gameSystemData.SetSupporter(77);
    controller->actionTokens.push_back(keys::ActionKey::NONE);
    controller->PrepareChapter(Chapter::Chapter2);
    EXPECT_EQ(emil->status, MemberData::Status::active);
    EXPECT_EQ(emil->injuredWeeks, 0);
    for (const auto& prisoner : {greta, karl}) {
        EXPECT_EQ(prisoner->status, MemberData::Status::active) << prisoner->surName;
        EXPECT_EQ(prisoner->GetHowLongMemberIsArrested(), 0) << prisoner->surName;
        EXPECT_EQ(prisoner->injuredWeeks, 0) << prisoner->surName;
        EXPECT_TRUE(log.Contains(prisoner->fullName() + " was released from the prison."))
            << prisoner->surName;
    }
    EXPECT_EQ(player->timesCharacterGotArrested, 0);
    EXPECT_EQ(player->individualHeat, 0);
    EXPECT_FALSE(greta->pregnant);
    EXPECT_EQ(controller->gameSystemData.supportAfterChapter[0], 77);
    EXPECT_TRUE(controller->actionTokens.empty());
    EXPECT_EQ(controller->Chapter(), Chapter::Chapter2);
    EXPECT_EQ(controller->week, controller->startTurn);

    controller->gameSystemData.hardMode = true;
    player->timesCharacterGotArrested = 2;
    controller->PrepareChapter(Chapter::Chapter3);
    EXPECT_EQ(player->timesCharacterGotArrested, 2);
}

// Each chapter hands on to the one after it, not always to the second: the chapter the run
// is in was once misread as the first.
TEST_F(WeekFixture, preparingTheNextChapterMovesOnFromTheChapterTheRunIsIn) {
    const std::pair<Chapter, Chapter> steps[] = {{Chapter::Chapter1, Chapter::Chapter2},
                                                 {Chapter::Chapter2, Chapter::Chapter3},
                                                 {Chapter::Chapter3, Chapter::Chapter4},
                                                 {Chapter::Chapter4, Chapter::Chapter4}};
    for (const auto& [from, to] : steps) {
        controller->gameSystemData.gameChapter = from;
        controller->PrepareNextChapter();
        EXPECT_EQ(controller->Chapter(), to) << engine::Enum<Chapter>::Name(from);
    }
}

// A member who died in the chapter's last week is still queued when the chapter ends.
TEST_F(WeekFixture, NobodyWhoDiedInTheLastWeekIsCarriedIntoTheNextChapter) {
    player->Die(false);
    controller->PrepareChapter(Chapter::Chapter2);
    ASSERT_EQ(controller->GroupSize(), 1);
    EXPECT_TRUE(controller->allMemberData[0]->isPlayerCharacter);
    EXPECT_EQ(controller->allMemberData[0]->surName, "Emil");
}

TEST_F(WeekFixture, StartSetsCapThenFill) {
    auto* sets = controller->gameObject().AddComponent<ChapterStartSets>();
    sets->maxChapter2.supporters = 100;
    sets->maxChapter2.memberHeat = {5};
    sets->chapter2.items = {{ItemData::ItemKey::MONEY, 30}};
    sets->chapter2.memberHeat = {0, 12};
    sets->chapter2.moral = 70;
    sets->chapter2.givenActionTokens = {keys::ActionKey::NONE};
    controller->groupInventory.Add(ItemData::ItemKey::PAPER, 3);
    controller->gameSystemData.SetSupporter(250);
    controller->PrepareChapter(Chapter::Chapter2);
    EXPECT_EQ(controller->gameSystemData.Supporter(), 100);
    EXPECT_EQ(DataController::GroupOwned(ItemData::ItemKey::PAPER), 0);
    EXPECT_EQ(DataController::GroupOwned(ItemData::ItemKey::MONEY), 30);
    EXPECT_EQ(controller->allMemberData[1]->individualHeat, 12);
    EXPECT_EQ(controller->gameSystemData.morale, 70);
    EXPECT_EQ(controller->actionTokens.size(), 1u);
}

TEST_F(WeekFixture, TheChapterEndJudgesTheGoalAndOpensTheEpilogue) {
    controller->week = 5;
    controller->gameSystemData.SetSupporter(99);
    controller->NewWeekPreparation();
    EXPECT_EQ(Settle(), "EpilogueScene");
    EXPECT_FALSE(controller->chapterWon);
    EXPECT_EQ(controller->ending, New_EpilogueController::Ending::GameOver_Failure);
    EXPECT_TRUE(log.Contains("FINAL WEEK TRIGGERED: chapterWon = False"));
}

}  // namespace
