#include "narrative/GroupStory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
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

TEST(GroupStoryTest, PerChapterGameOverTextsFollowTheRunsChapter) {
    TestWorld world;
    DataController* controller = world.AddController();
    controller->gameSystemData.gameChapter = Chapter::Chapter3;
    EXPECT_EQ(static_cast<int>(GroupStory::GameOver_PlayerArrest()), 20);
    EXPECT_EQ(static_cast<int>(GroupStory::GameOver_LowMorale()), 26);
    controller->gameSystemData.gameChapter = static_cast<Chapter>(-1);
    EXPECT_EQ(GroupStory::GameOver_PlayerArrest(), ID::NONE);
    EXPECT_EQ(GroupStory::GameOver_LowMorale(), ID::NONE);
}

std::shared_ptr<ActionData> Action(keys::ActionKey key, const std::string& text) {
    auto action = std::make_shared<ActionData>();
    action->actionKey = key;
    ActionTextData texts;
    texts.group_story = text;
    action->SetActionTexts(texts);
    return action;
}

TEST(GroupStoryTest, AWeeksEntryNamesItsActionsOnceAndItsArrests) {
    struct Case {
        const char* name;
        std::vector<std::string> actions;
        std::vector<std::string> arrests;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"quiet week", {}, {}, "D\nThe group stayed hidden.;"},
        {"one arrest", {}, {"Ada Roth"}, "D\nAda Roth was arrested.;"},
        {"three arrests", {}, {"A", "B", "C"}, "D\nA, B and C were arrested.\n;"},
        {"the same action twice", {"x", "x"}, {}, "D\nThe group was painting walls.\n;"},
        {"two actions and an arrest",
         {"x", "y"},
         {"A"},
         "D\nThe group was painting walls and printing leaflets.\nA was arrested.;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        GroupStory& story = *engine::GameObject::Create("Story")->AddComponent<GroupStory>();
        for (const std::string& a : c.actions)
            story.actionsOfTheWeek.push_back(
                a == "x" ? Action(keys::ActionKey::NONE, "painting walls")
                         : Action(keys::ActionKey::NO_ACTION, "printing leaflets"));
        story.arrestsOfTheWeek = c.arrests;
        EXPECT_EQ(story.WeekEntry("D") + ";", c.expected);
    }
}

TEST(GroupStoryTest, CompilingAppendsTheEntryAndForgetsTheWeek) {
    TestWorld world;
    GroupStory& story = *engine::GameObject::Create("Story")->AddComponent<GroupStory>();
    story.groupStoryText = "old;";
    story.arrestsOfTheWeek = {"Ada Roth"};
    story.actionsOfTheWeek.push_back(Action(keys::ActionKey::NONE, "painting walls"));
    story.CompileGroupStory();
    EXPECT_EQ(story.groupStoryText, "old;\nThe group was painting walls.\nAda Roth was arrested.;");
    EXPECT_TRUE(story.arrestsOfTheWeek.empty());
    EXPECT_TRUE(story.actionsOfTheWeek.empty());
    story.CompileGroupStory();
    EXPECT_EQ(story.Entries().size(), 3u);
    EXPECT_EQ(story.Entries().back(), "\nThe group stayed hidden.");
}

}  // namespace
