#pragma once

#include <string>
#include <vector>

#include "base/GameSystemData.h"
#include "base/actions/ActionData.h"
#include "base/keys/StoryID.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"

// The group's chronicle, one entry per week, each ending with ";".
class GroupStory : public engine::Behaviour {
public:
    using StoryID = keys::StoryID;

    std::string groupStoryText;
    // Actions to name in this week's entry, each once however often it is listed.
    std::vector<ActionData::Ref> actionsOfTheWeek;
    // Names of the persons arrested this week; the week's entry reports them and forgets them.
    std::vector<std::string> arrestsOfTheWeek;
    int popularity = 0;

    // Appends this week's entry: the date, then what happened, then ";".
    void CompileGroupStory();
    // The week's entry as `CompileGroupStory` would append it, without the ";".
    std::string WeekEntry(const std::string& date) const;
    // The chronicle's entries, oldest first, without their ";".
    std::vector<std::string> Entries() const;

    static StoryID ChapterEnd();
    static StoryID ChapterEnd_Success();
    static StoryID ChapterEnd_Failure();
    static StoryID GameOver_PlayerArrest();
    static StoryID GameOver_LowMorale();
    static StoryID ChapterStart(GameSystemData::Chapter chapter);
    // The chronicle's last words when the group gave up in that chapter.
    static StoryID GameOver_LowMorale(GameSystemData::Chapter chapter);
};
