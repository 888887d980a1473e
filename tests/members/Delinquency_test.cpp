#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "game/DataController.h"
#include "support/TestWorld.h"

namespace {

TEST(DelinquencyTest, theWeeklyCountdownForgetsLifespansZeroAndOneAndKeepsThree) {
    TestWorld world;
    DataController* controller = world.AddController();
    auto member = std::make_shared<MemberData>();
    member->delinquencies = {{"Leaflets at the station", "6 March 1933", 0},
                             {"PRINT_LEAFLETS", "13 March 1933", 1},
                             {"Seen at the union hall", "20 March 1933", 3}};
    controller->allMemberData = {member};

    engine::LogCapture log;
    controller->RegularReduceMemberDelinquencyLifeSpan();
    ASSERT_EQ(member->delinquencies.size(), 1u);
    EXPECT_EQ(member->delinquencies[0].name, "Seen at the union hall");
    EXPECT_EQ(member->delinquencies[0].lifespan, 2);
    EXPECT_EQ(member->delinquencies[0].date, "20 March 1933");
    EXPECT_TRUE(log.Contains("Leaflets at the station is now forgotten."));
    EXPECT_TRUE(log.Contains("PRINT_LEAFLETS is now forgotten."));
    EXPECT_TRUE(log.Contains("Seen at the union hall is remembered for 2 more weeks"));

    controller->RegularReduceMemberDelinquencyLifeSpan();
    controller->RegularReduceMemberDelinquencyLifeSpan();
    EXPECT_TRUE(member->delinquencies.empty()) << "three weeks and it is forgotten";
}

}  // namespace
