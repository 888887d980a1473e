#include <gtest/gtest.h>

#include "HeadquarterFixture.h"
#include "engine/io/Resources.h"
#include "engine/ui/Text.h"
#include "support/RunawayScripts.h"

namespace {

// Every member event's script loops for ever, as a broken one may.
class RunawayMeetingTest : public HeadquarterFixture {
protected:
    void SetUp() override {
        HeadquarterFixture::SetUp();
        engine::Paths::SetOverrides(
            paths.Root() + "/persistent",
            DataWithRunawayScripts(contentData, paths.Root(), {"MemberEvents"}));
    }
    void TearDown() override {
        engine::Resources::UnloadUnusedAssets();
        HeadquarterFixture::TearDown();
    }
};

// Regression: the runtime stopped the story after its text limit, and the meeting then laid
// out the megabytes it wrote for minutes.
TEST_F(RunawayMeetingTest, aMemberEventThatLoopsForEverOffersTheMeetingsEndWithinASecond) {
    StartRun(5, true);
    ASSERT_TRUE(EnterChapterScene());
    ASSERT_TRUE(ToHeadquarter());
    HQ_HeadQuarterController* hq = Headquarter();
    ASSERT_NE(hq, nullptr);
    ASSERT_TRUE(hq->InkActive());
    InkController& runner = *hq->inkSequence.Get();
    ASSERT_TRUE(driver.RunUntil([&] { return runner.story && runner.story->HasError(); }, 600));
    driver.AdvanceSeconds(1);
    ASSERT_TRUE(ChoicesReady(runner));
    ASSERT_TRUE(runner.story && runner.story->HasError());
    ASSERT_NE(runner.lastTextBlock.Get(), nullptr);
    EXPECT_LE(runner.lastTextBlock->GetText().size(), 600u);
    PressFirstChoice(driver, runner);
    EXPECT_TRUE(driver.RunUntil([&] { return !hq->InkActive(); }, 120));
    EXPECT_TRUE(driver.Find("ChapterCanvas/Headquarter/ToCityMap")->ActiveSelf());
}

}  // namespace
