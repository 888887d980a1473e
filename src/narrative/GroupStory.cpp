#include "narrative/GroupStory.h"

#include "base/RunState.h"

namespace {

using ID = GroupStory::StoryID;

// Each chapter's end texts come as three consecutive keys, chapter by chapter.
ID ChapterEndKey(int offset) {
    RunState* controller = RunState::Current();
    if (!controller) return ID::NONE;
    int chapter = static_cast<int>(controller->gameSystemData.gameChapter);
    if (chapter < 0 || chapter > 3) return ID::NONE;
    return static_cast<ID>(static_cast<int>(ID::ChapterEnd_ch1) + chapter * 3 + offset);
}

}  // namespace

GroupStory::StoryID GroupStory::ChapterEnd() { return ChapterEndKey(0); }
GroupStory::StoryID GroupStory::ChapterEnd_Success() { return ChapterEndKey(1); }
GroupStory::StoryID GroupStory::ChapterEnd_Failure() { return ChapterEndKey(2); }

GroupStory::StoryID GroupStory::ChapterStart(GameSystemData::Chapter chapter) {
    RunState* controller = RunState::Current();
    bool demo = controller && controller->debugMode.Demo;
    switch (chapter) {
        case GameSystemData::Chapter::Chapter1:
            return demo ? ID::ChapterStart_DEMO : ID::ChapterStart_ch1;
        case GameSystemData::Chapter::Chapter2:
            return ID::ChapterStart_ch2;
        case GameSystemData::Chapter::Chapter3:
            return ID::ChapterStart_ch3;
        case GameSystemData::Chapter::Chapter4:
            return ID::ChapterStart_ch4;
    }
    return ID::NONE;
}

GroupStory::StoryID GroupStory::GameOver_LowMorale(GameSystemData::Chapter chapter) {
    switch (chapter) {
        case GameSystemData::Chapter::Chapter1:
            return ID::GameOver_LowMorale_ch1;
        case GameSystemData::Chapter::Chapter2:
            return ID::GameOver_LowMorale_ch2;
        case GameSystemData::Chapter::Chapter3:
            return ID::GameOver_LowMorale_ch3;
        case GameSystemData::Chapter::Chapter4:
            return ID::GameOver_LowMorale_ch4;
    }
    return ID::GameOver_LowMorale_ch1;
}

// The week's actions and arrests get their own chronicle lines with the events' texts; until
// those exist every week reads as a quiet one.
void GroupStory::CompileGroupStory() {
    RunState* controller = RunState::Current();
    std::string date = controller ? controller->GetCurrentDate() : std::string();
    groupStoryText += date + "\nThe group stayed hidden.;";
    arrestsOfTheWeek.clear();
}
