#pragma once

#include <string>
#include <vector>

#include "base/GameSystemData.h"
#include "localisation/Localisation.h"
#include "narrative/GroupStory.h"

// The chapter texts the week cycle and the chapter screens show: the loading-screen lines and
// the group-story entries, read from the language bundle when asked. A missing entry reads
// as its bracketed key, so the screens never go blank.
namespace ChapterTexts {

// Lines with ids chapter x 1000 + 0 .. 19 that exist, in id order: the word for chapter,
// the title, the goal, one line not shown, then the loading messages.
std::vector<std::string> GetLoadingScreenText(GameSystemData::Chapter chapter);
std::vector<std::string> GetLoadingScreenText(GameSystemData::Chapter chapter,
                                              Localisation::Language language);
std::string GetGroupStory(GroupStory::StoryID story);
std::string GetGroupStory(GroupStory::StoryID story, Localisation::Language language);
Localisation::Language CurrentLanguage();

}  // namespace ChapterTexts
