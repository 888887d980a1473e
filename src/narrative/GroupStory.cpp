#include "narrative/GroupStory.h"

#include <algorithm>

#include "base/RunState.h"
#include "engine/core/Log.h"

namespace {

using ID = GroupStory::StoryID;

// The run's chapter as 0 to 3, or -1 outside a run or outside the four chapters.
int ChapterIndex() {
    RunState* controller = RunState::Current();
    if (!controller) return -1;
    int chapter = static_cast<int>(controller->gameSystemData.gameChapter);
    return chapter >= 0 && chapter <= 3 ? chapter : -1;
}

// Each chapter's end texts come as three consecutive keys, chapter by chapter.
ID ChapterEndKey(int offset) {
    const int chapter = ChapterIndex();
    if (chapter < 0) return ID::NONE;
    return static_cast<ID>(static_cast<int>(ID::ChapterEnd_ch1) + chapter * 3 + offset);
}

ID PerChapterKey(ID first) {
    const int chapter = ChapterIndex();
    if (chapter < 0) return ID::NONE;
    return static_cast<ID>(static_cast<int>(first) + chapter);
}

// "a, b and c": the separator after the k-th of n names.
std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (size_t k = 0; k < parts.size(); ++k) {
        text += parts[k];
        if (k + 2 < parts.size())
            text += ", ";
        else if (k + 2 == parts.size())
            text += " and ";
    }
    return text;
}

}  // namespace

GroupStory::StoryID GroupStory::ChapterEnd() { return ChapterEndKey(0); }
GroupStory::StoryID GroupStory::ChapterEnd_Success() { return ChapterEndKey(1); }
GroupStory::StoryID GroupStory::ChapterEnd_Failure() { return ChapterEndKey(2); }
GroupStory::StoryID GroupStory::GameOver_PlayerArrest() {
    return PerChapterKey(ID::GameOver_PlayerArrest_ch1);
}
GroupStory::StoryID GroupStory::GameOver_LowMorale() {
    return PerChapterKey(ID::GameOver_LowMorale_ch1);
}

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

std::string GroupStory::WeekEntry(const std::string& date) const {
    std::string entry = date + "\n";
    std::vector<std::string> actions;
    std::vector<keys::ActionKey> named;
    for (const ActionData::Ref& action : actionsOfTheWeek) {
        if (!action || std::find(named.begin(), named.end(), action->actionKey) != named.end())
            continue;
        named.push_back(action->actionKey);
        actions.push_back(action->ActionTexts().group_story);
    }
    if (!actions.empty()) entry += "The group was " + Joined(actions) + ".\n";
    if (arrestsOfTheWeek.size() == 1)
        entry += arrestsOfTheWeek.front() + " was arrested.";
    else if (arrestsOfTheWeek.size() > 1)
        entry += Joined(arrestsOfTheWeek) + " were arrested.\n";
    if (actions.empty() && arrestsOfTheWeek.empty()) entry += "The group stayed hidden.";
    return entry;
}

void GroupStory::CompileGroupStory() {
    RunState* controller = RunState::Current();
    const std::string entry = WeekEntry(controller ? controller->GetCurrentDate() : std::string());
    engine::Log::Info(" new week entry: " + entry);
    groupStoryText += entry + ";";
    actionsOfTheWeek.clear();
    arrestsOfTheWeek.clear();
}

std::vector<std::string> GroupStory::Entries() const {
    std::vector<std::string> entries;
    size_t start = 0;
    while (start < groupStoryText.size()) {
        size_t end = groupStoryText.find(';', start);
        if (end == std::string::npos) end = groupStoryText.size();
        entries.push_back(groupStoryText.substr(start, end - start));
        start = end + 1;
    }
    return entries;
}
