#include "citymap/DistrictController.h"

#include <gtest/gtest.h>

#include "citymap/DistrictData.h"
#include "support/TestWorld.h"

namespace {

using Key = DistrictData::DistrictKey;

DistrictController* MakeController() {
    engine::GameObject* object = engine::GameObject::Create("Districts");
    return object->AddComponent<DistrictController>();
}

DistrictThreatChangeData& Record(DistrictController& districts, Key key) {
    return districts.districtDatas[static_cast<size_t>(key)];
}

TEST(DistrictControllerTest, OneRecordPerDistrictInKeyOrderFromTheFirstMoment) {
    TestWorld world;
    DistrictController* districts = MakeController();
    ASSERT_EQ(districts->districtDatas.size(), 20u);
    for (size_t i = 0; i < districts->districtDatas.size(); ++i) {
        EXPECT_EQ(static_cast<size_t>(districts->districtDatas[i].districtKey), i);
        EXPECT_EQ(districts->districtDatas[i].currentThreatLevel, 0);
        EXPECT_FALSE(districts->districtDatas[i].threatIncreasedThisWeek);
    }
    // A save loaded before the first frame must survive that frame.
    districts->districtDatas = {{Key::MITTE, 2, true}};
    world.driver.Step(2);
    ASSERT_EQ(districts->districtDatas.size(), 1u);
    EXPECT_EQ(districts->GetDistrictThreatLevel(Key::MITTE), 2);
}

TEST(DistrictControllerTest, ThreatLevelOfTheFirstRecordAndZeroWithoutOne) {
    TestWorld world;
    DistrictController* districts = MakeController();
    districts->districtDatas = {{Key::PANKOW, 2, false}, {Key::PANKOW, 3, false}};
    EXPECT_EQ(districts->GetDistrictThreatLevel(Key::PANKOW), 2);
    EXPECT_EQ(districts->GetDistrictThreatLevel(Key::WEDDING), 0);
}

TEST(DistrictControllerTest, WeeklyDecaySparesRaisedDistrictsAndNeverGoesBelowZero) {
    TestWorld world;
    DistrictController* districts = MakeController();
    struct Case {
        int level;
        bool raised;
        bool consider;
        int decrease;
        int expected;
    };
    const Case cases[] = {
        {3, true, true, 1, 3},   // raised at the maximum: keeps it
        {0, false, true, 1, 0},  // nothing to lose
        {2, false, true, 1, 1},
        {2, true, false, 1, 1},  // without the consideration flagged districts fall too
        {1, false, true, 5, 0},
    };
    for (const Case& c : cases) {
        DistrictThreatChangeData& record = Record(*districts, Key::KREUZBERG);
        record.currentThreatLevel = c.level;
        record.threatIncreasedThisWeek = c.raised;
        districts->ReduceAllDistrictThreats(c.decrease, c.consider);
        EXPECT_EQ(record.currentThreatLevel, c.expected)
            << c.level << " " << c.raised << " " << c.consider;
        EXPECT_EQ(record.threatIncreasedThisWeek, c.raised) << "the decay leaves the flags alone";
    }
}

TEST(DistrictControllerTest, ARaisedDistrictStartsFallingTheWeekAfter) {
    TestWorld world;
    DistrictController* districts = MakeController();
    DistrictThreatChangeData& record = Record(*districts, Key::MITTE);
    record.currentThreatLevel = 2;
    record.threatIncreasedThisWeek = true;
    districts->ReduceAllDistrictThreats(1, true);
    districts->ResetThreatIncreasedThisWeek();
    EXPECT_EQ(record.currentThreatLevel, 2);
    for (const auto& each : districts->districtDatas) EXPECT_FALSE(each.threatIncreasedThisWeek);
    districts->ReduceAllDistrictThreats(1, true);
    EXPECT_EQ(record.currentThreatLevel, 1);
}

}  // namespace
