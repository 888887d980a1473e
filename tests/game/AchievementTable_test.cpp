/*
 * Checks how the text of an achievement table turns into rows, and what is logged when a cell, a
 * scope or a column is unusable. Each case passes a whole table to Read, which lets the manager
 * pick it up from the arriving bundle and hands back the resulting rows. The assertions then
 * compare those rows with what the log capture collected on the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/AchivementManager.h"
#include "support/TestWorld.h"

namespace {

using Scope = AchievementData::UnlockType;
constexpr const char* kHeader = "UnlockType,ID,Int-Value,String-Value,SteamID\n";

// The achievement table as the data bundle brings it, read by a manager made before the bundle.
class AchievementTableTest : public ::testing::Test {
protected:
    // The manager has to exist, still empty, before the loader is added; otherwise the case would
    // not show that the bundle's arrival triggers the reading. The rows are returned as a copy.
    std::vector<AchievementData> Read(const std::string& table) {
        world.PutDataTable("VOVER_Achivements", table);
        auto* manager =
            engine::GameObject::Create("Achievements")->AddComponent<AchivementManager>();
        EXPECT_TRUE(manager->Achivements.empty()) << "read before the bundle came";
        world.AddLoader();
        world.driver.Step(3);
        return manager->Achivements;
    }

    TestWorld world;
    engine::LogCapture log;
};

// The second row gives its scope as the number 2, which must come out as Overall.
TEST_F(AchievementTableTest, everyRowIsReadInOrderWithItsScopeByNameOrNumber) {
    const auto rows = Read(std::string(kHeader) +
                           "Game,3,500,DonationsGained,VOVER_ACHIEVEMENT_00\n"
                           "2,8,20,HE_Boycott,VOVER_ACHIEVEMENT_28\n"
                           "Chapter,1,3,CommitSabotage,VOVER_ACHIEVEMENT_11\n");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].AchievementID, 3);
    EXPECT_EQ(rows[0].IntValue, 500);
    EXPECT_EQ(rows[0].StringValue, "DonationsGained");
    EXPECT_EQ(rows[0].AchievementUnlockType, Scope::Game);
    EXPECT_EQ(rows[0].SteamID, "VOVER_ACHIEVEMENT_00");
    EXPECT_FALSE(rows[0].IsUnlocked);
    EXPECT_EQ(rows[1].AchievementUnlockType, Scope::Overall);
    EXPECT_EQ(rows[2].AchievementUnlockType, Scope::Chapter);
    EXPECT_FALSE(log.Contains("Achievement\t"));
}

// A mistyped number loses its own row only; the rows after it still count.
TEST_F(AchievementTableTest, aRowWithoutAWholeNumberIsSaidAndSkipped) {
    const auto rows = Read(std::string(kHeader) +
                           "Game,first,500,DonationsGained,VOVER_ACHIEVEMENT_00\n"
                           "Game,1,5.5,DonationsGained,VOVER_ACHIEVEMENT_01\n"
                           "Game,2,100,SupporterGained,VOVER_ACHIEVEMENT_02\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].AchievementID, 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "line 2, column ID"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "line 3, column Int-Value"));
}

TEST_F(AchievementTableTest, anUnknownScopeIsSaidAndCountsAsChapter) {
    // Scope names are case-sensitive, but unlike a bad number a bad scope keeps its row.
    const auto rows =
        Read(std::string(kHeader) + "game,4,1,SupporterGained,VOVER_ACHIEVEMENT_04\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].AchievementUnlockType, Scope::Chapter);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"game\" is no scope"));
}

TEST_F(AchievementTableTest, aTableWithoutOneOfItsColumnsReadsNothingAndSaysWhich) {
    // The other four columns are sound here, yet one absent column is enough to refuse every row.
    const auto rows = Read("UnlockType,ID,Int-Value,String-Value\nGame,4,1,SupporterGained\n");
    EXPECT_TRUE(rows.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no column SteamID"));
}

}  // namespace
