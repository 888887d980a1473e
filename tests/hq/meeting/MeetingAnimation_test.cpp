#include <gtest/gtest.h>

#include "HeadquarterFixture.h"
#include "base/keys/MemberEventKey.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "hq/HQ_HeadQuarterController.h"
#include "narrative/InkController.h"

// The first week's meeting of the seeded group is the collection round; its opening lines
// call for the meeting's first animation, which sets the tin on the table for a while.
TEST_F(HeadquarterFixture, theCollectingTinStandsOnTheTableWhileTheMeetingSpeaksOfIt) {
    StartRun(1, true);
    ASSERT_TRUE(EnterChapterScene());
    ASSERT_TRUE(ToHeadquarter());
    HQ_HeadQuarterController* hq = Headquarter();
    ASSERT_NE(hq, nullptr);
    ASSERT_EQ(hq->memberEvent.identifier,
              keys::MemberEventKey::COLLECT_DONATIONS_AND_CONVINCE_FRIENDS);
    InkController& runner = *hq->inkSequence.Get();
    engine::Transform* tin = runner.transform().Find("Tin");
    ASSERT_NE(tin, nullptr);

    ASSERT_TRUE(driver.RunUntil([&] { return tin->gameObject().ActiveInHierarchy(); }, 120));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Animation/Director not present"));
    driver.AdvanceSeconds(30);
    EXPECT_TRUE(tin->gameObject().ActiveInHierarchy()) << "still there while the lines are read";
    driver.AdvanceSeconds(12);
    EXPECT_FALSE(tin->gameObject().ActiveSelf()) << "put away again after its timeline";
    ASSERT_TRUE(PlayMeetingThrough());
}
