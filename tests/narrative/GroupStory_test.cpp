#include "narrative/GroupStory.h"

#include <gtest/gtest.h>

#include "game/DataController.h"
#include "narrative/EpilogueGenerator.h"
#include "support/TestWorld.h"

namespace {

using ID = GroupStory::StoryID;
using Chapter = GameSystemData::Chapter;

TEST(GroupStoryTest, ChapterTextsFollowTheRunsChapter) {
    TestWorld world;
    EXPECT_EQ(GroupStory::ChapterEnd(), ID::NONE);
    DataController* controller = world.AddController();
    controller->gameSystemData.gameChapter = Chapter::Chapter3;
    EXPECT_EQ(GroupStory::ChapterEnd(), ID::ChapterEnd_ch3);
    EXPECT_EQ(GroupStory::ChapterEnd_Success(), ID::ChapterEnd_success_ch3);
    EXPECT_EQ(GroupStory::ChapterEnd_Failure(), ID::ChapterEnd_failure_ch3);
    controller->gameSystemData.gameChapter = static_cast<Chapter>(9);
    EXPECT_EQ(GroupStory::ChapterEnd(), ID::NONE);
    EXPECT_EQ(GroupStory::ChapterStart(Chapter::Chapter4), ID::ChapterStart_ch4);
    EXPECT_EQ(GroupStory::ChapterStart(Chapter::Chapter1), ID::ChapterStart_ch1);
    controller->debugMode.Demo = true;
    EXPECT_EQ(GroupStory::ChapterStart(Chapter::Chapter1), ID::ChapterStart_DEMO);
    EXPECT_EQ(GroupStory::ChapterStart(static_cast<Chapter>(4)), ID::NONE);
}

}  // namespace
