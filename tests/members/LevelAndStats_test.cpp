#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/DataController.h"
#include "members/CharacterGeneratorSVG.h"
#include "members/LevelCheck.h"
#include "support/TestWorld.h"

namespace {

TEST(LevelCheckTest, ThresholdsFromTheRunThenTheSumOfTheTwoBelow) {
    const std::pair<int, int> cases[] = {{0, 0},    {1, 300},  {2, 600},  {3, 1200}, {4, 2400},
                                         {5, 3600}, {6, 6000}, {7, 9600}, {8, 15600}};
    for (const auto& [level, xp] : cases) EXPECT_EQ(LevelCheck::NextTreshhold(level), xp) << level;
}

TEST(LevelCheckTest, ReadsTheLiveRunsThresholds) {
    TestWorld world;
    DataController* controller = world.AddController();
    controller->gameSystemData.thresholdLevelTwo = 100;
    EXPECT_EQ(LevelCheck::NextTreshhold(1), 100);
    MemberData member;
    member.xp = 99;
    EXPECT_FALSE(LevelCheck::CheckForLevelUp(member));
    member.xp = 100;
    EXPECT_TRUE(LevelCheck::CheckForLevelUp(member));
}

TEST(GenerateStatsTest, LevelOneAlwaysSumsToTwelveWithTheCategorySkills) {
    engine::Log::SetEcho(false);
    engine::Random::InitState(7);
    for (int i = 0; i < 300; ++i) {
        MemberData member;
        member.occupationCategory = MemberData::OccupationCategory::Worker;
        CharacterGeneratorSVG::GenerateStats(member);
        ASSERT_EQ(member.SkillSum(), 12);
        ASSERT_GE(member.strength, 2);
        ASSERT_GE(member.conspiracy, 2);
    }
}

TEST(GenerateStatsTest, HigherLevelsAndNoCategory) {
    engine::Log::SetEcho(false);
    engine::LogCapture log;
    engine::Random::InitState(11);
    for (int i = 0; i < 300; ++i) {
        MemberData member;
        member.level = 4;
        member.occupationCategory = MemberData::OccupationCategory::Academic;
        CharacterGeneratorSVG::GenerateStats(member);
        ASSERT_GE(member.SkillSum(), 15);
        ASSERT_LE(member.SkillSum(), 17);
    }
    MemberData jobless;
    CharacterGeneratorSVG::GenerateStats(jobless);
    EXPECT_EQ(jobless.SkillSum(), 12);
    EXPECT_TRUE(log.Contains("Skill\tNo Profession Skill Boni for NONE[Job: NONE]"));
    MemberData veteran;
    veteran.level = 45;
    CharacterGeneratorSVG::GenerateStats(veteran);
    EXPECT_EQ(veteran.SkillSum(), 50);
}

}  // namespace
