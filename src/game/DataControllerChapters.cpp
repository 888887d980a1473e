#include <string>

#include "audio/MusicManager.h"
#include "base/VOVER_Scene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ChapterStartSets.h"
#include "game/ChapterTexts.h"
#include "game/DataController.h"
#include "game/QuestSystemManager.h"
#include "interface/IconManager.h"
#include "localisation/Localisation.h"
#include "members/ProgressTracker.h"
#include "narrative/GroupStory.h"
#include "narrative/PlayerEventManager.h"
#include "resolution/ArrestController.h"
#include "resolution/HideoutController.h"

void DataController::EndChapter() {
    chapterWon = QuestSystemManager::ChapterGoal();
    ending = chapterWon ? New_EpilogueController::Ending::Continue
                        : New_EpilogueController::Ending::GameOver_Failure;
    engine::Log::Info(std::string("FINAL WEEK TRIGGERED: chapterWon = ") +
                      (chapterWon ? "True" : "False"));
    if (GroupStory* story = groupStoryData.Get()) {
        story->groupStoryText = ChapterTexts::GetGroupStory(GroupStory::ChapterEnd()) + "\n";
        story->groupStoryText +=
            "\n" + ChapterTexts::GetGroupStory(chapterWon ? GroupStory::ChapterEnd_Success()
                                                          : GroupStory::ChapterEnd_Failure());
    }
    OpenChapterEndScreen();
}

void DataController::OpenChapterEndScreen() { VOVER_Scene::Load(VOVER_Scene::Epilogue); }

void DataController::PrepareNextChapter() {
    using Chapter = GameSystemData::Chapter;
    // The alias hides the member function of the same name: the run's chapter is read directly.
    switch (gameSystemData.gameChapter) {
        case Chapter::Chapter1:
            PrepareChapter(Chapter::Chapter2);
            break;
        case Chapter::Chapter2:
            PrepareChapter(Chapter::Chapter3);
            break;
        case Chapter::Chapter3:
            PrepareChapter(Chapter::Chapter4);
            break;
        case Chapter::Chapter4:
            break;
        default:
            engine::Log::Error("Undefined Jump to next Chapter.");
            break;
    }
}

// A chapter can end in the week a member died: the removal queue is only applied when the
// next week starts, which a chapter end never reaches. It is applied here first, so nobody
// who died (and no dead leader) is carried into the next chapter.
void DataController::PrepareChapter(GameSystemData::Chapter newChapter) {
    const GameSystemData::Chapter oldChapter = Chapter();
    RemoveAllMemberOnRemovalList();
    if (oldChapter != GameSystemData::Chapter::Chapter4) {
        int index = static_cast<int>(oldChapter);
        if (index >= 0 && index < 3)
            gameSystemData.supportAfterChapter[static_cast<size_t>(index)] =
                gameSystemData.Supporter();
    }
    if (HideoutController* hideouts = HideoutController::instance.Get())
        hideouts->CloseChapter(oldChapter);
    actionTokens.clear();
    spectacularAction = keys::ActionKey::NONE;

    for (const auto& member : allMemberData) {
        if (!member) continue;
        while (member->injuredWeeks > 0) member->Recuperate();
        if (member->status == MemberData::Status::injured)
            member->status = member->roundsArrested > 0 ? MemberData::Status::arrested
                                                        : MemberData::Status::active;
        if (member->status == MemberData::Status::arrested) {
            if (ArrestController* arrests = ArrestController::instance.Get()) {
                arrests->FreeCharacter(*member, true);
            } else {
                member->SetHowLongMemberIsArrested(0);
                member->status = MemberData::Status::active;
            }
        }
        member->SetIndividualHeat(0);
        // Years lie between two chapters: a child expected in one was born long before the
        // next, so no later event may take the member for pregnant still.
        member->pregnant = false;
    }

    ActionData::ResetAll();
    chapterVisibleActions.clear();
    ProgressTracker::NextChapter(newChapter);
    engine::Log::Info("Prepare Chapter: " +
                      engine::Enum<GameSystemData::Chapter>::Name(newChapter));
    week = startTurn;
    gameSystemData.gameChapter = newChapter;
    LoadDateData(newChapter);
    if (PlayerEventManager* events = PlayerEventManager::instance.Get())
        events->ResetPlayerEventCount();
    Localisation::UpdateChapterSpecific(newChapter);
    // A new chapter may bring its own pictures under the names already cached.
    IconManager::Clear();

    if (ChapterStartSets* sets = engine::FindObjectOfType<ChapterStartSets>(true)) {
        sets->ApplyMaxSet(newChapter);
        sets->ApplyMinSet(newChapter);
    }
    if (!gameSystemData.hardMode)
        for (const auto& member : allMemberData)
            if (member) member->timesCharacterGotArrested = 0;
    ResetWeeklyMoraleAndSupporterChanges();
    if (MusicManager* player = MusicManager::instance.Get()) player->startNextRandom = true;
}
