/*
 * Drives the results flow frame by frame and checks the week's tally, the value steps of a mission
 * and the hand-over from one mission to the next. A test first writes the run's numbers or adds
 * outcomes, then starts the flow with Open, DisplayMissionOutcome or PrepareNextMissionOutcome and
 * steps the driver until a stage is reached. What happened is then read from three places: the
 * counts and times recorded by the scene, the texts and buttons of the panels, and the run's own
 * data. Setup must come before the start call, because the flow works from those values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "FlowFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "resolution/MissionDisruption.h"
#include "results/MissionEventHandler.h"

namespace {

using Item = ItemData::ItemKey;
using Step = MissionController::ApplyingStep;

// One week's input (loss, donations) with the result it must give: how many support counts are
// heard and how many seconds lie between two of them.
struct TallyCase {
    const char* name;
    int loss;
    int donations;
    int supportCounts;
    float tick;
};

// GoogleTest finds this by argument type, so it has to stay in the namespace of TallyCase. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const TallyCase& c, std::ostream* os) { *os << c.name; }

class WeekTallyTest : public ::testing::TestWithParam<TallyCase>, public FlowFixture {};

// The support count runs first, one count a tick, then the donations with the same rule; a
// long count is squeezed into one second.
TEST_P(WeekTallyTest, countsTheLossAndTheDonationsOneTickEach) {
    const TallyCase& c = GetParam();
    // The 40 is what remains after the loss. The panel is expected to read 40 even for a loss of
    // 25, so the tally shows this number as it stands and subtracts nothing.
    run->gameSystemData.supporter = 40;
    scene->loss = c.loss;
    scene->donations = c.donations;
    flow->Open();
    // A click during the tally changes nothing: no value steps run yet.
    world.driver.Step(3);
    // Three frames in, the tally is still counting. The recorded counts below must come out whole,
    // so a click that cut the tally short would show as missing entries.
    world.driver.MouseButton(0, true);
    world.driver.MouseButton(0, false);
    ASSERT_TRUE(world.driver.RunUntil([this] { return flow->weekShown; }, 400));

    // Both counts start again at 1 and land in one list. For a loss of 2 and 3 donations it must
    // read 1, 2, 1, 2, 3, and for a week with neither it must stay empty.
    std::vector<int> expected;
    for (int i = 1; i <= c.supportCounts; ++i) expected.push_back(i);
    for (int i = 1; i <= c.donations; ++i) expected.push_back(i);
    EXPECT_EQ(scene->counts, expected);
    // Starts at 1 because a gap needs a predecessor: 25 counts give 24 gaps of 0.04 s. The
    // donation gaps are not measured, and a case without support counts skips the loop.
    for (int i = 1; i < c.supportCounts; ++i)
        EXPECT_NEAR(scene->countTimes[i] - scene->countTimes[i - 1], c.tick, 1e-3) << i;
    EXPECT_EQ(Shown(panels->supporterRemain), "40");
    EXPECT_EQ(Shown(panels->moneyGain), std::to_string(c.donations));
    EXPECT_EQ(panels->supporterText->GetText().find('\n') != std::string::npos, c.loss > 0)
        << "only a loss writes its own line";
    // With no mission to show, the week panel must lead straight to the end of the turn, so
    // exactly one of these two buttons may be offered.
    EXPECT_TRUE(Visible(panels->weekEndTurnButton)) << "no mission was planned";
    EXPECT_FALSE(Visible(panels->weekEndMissionButton));
}

// The ticks follow from the one second limit: 25 counts at 0.1 s would take 2.5 s, so they shrink
// to 1 / 25 = 0.04 s, while 2 counts fit and keep 0.1 s.
INSTANTIATE_TEST_SUITE_P(Weeks, WeekTallyTest,
                         ::testing::Values(TallyCase{"lossOf25", 25, 0, 25, 0.04f},
                                           TallyCase{"noLoss", 0, 0, 0, 0.1f},
                                           TallyCase{"donationsOf3", 2, 3, 2, 0.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

class MissionFlowTest : public ::testing::Test, public FlowFixture {};

// A tick of 0.005 s falls four times into a frame of 0.02 s: the count keeps to the clock and
// plays one sound a frame.
TEST_F(MissionFlowTest, countTicksShorterThanAFrameAdvanceSeveralCountsWithOneSoundAFrame) {
    // A loss of 200 squeezed into one second gives the 0.005 s tick. Four counts a frame make
    // about 50 sounds, which is why the limit below is 60 and not 200.
    run->gameSystemData.supporter = 10;
    scene->loss = 200;
    flow->Open();
    ASSERT_TRUE(world.driver.RunUntil([this] { return flow->weekShown; }, 400));
    ASSERT_FALSE(scene->counts.empty());
    // Intermediate values may be jumped over, but the last one heard has to be the full loss.
    EXPECT_EQ(scene->counts.back(), 200);
    EXPECT_LE(scene->counts.size(), 60u) << "one sound a frame over about a second";
    // Comparing neighbours is enough, as the frames are recorded in the order in which they pass.
    EXPECT_TRUE(std::adjacent_find(scene->countFrames.begin(), scene->countFrames.end()) ==
                scene->countFrames.end())
        << "two count sounds fell into one frame";
    EXPECT_NEAR(scene->countTimes.back() - scene->countTimes.front(), 1.0f, 0.05f);
}

TEST_F(MissionFlowTest, prisonersAndWoundsFillTheSlotsInOrder) {
    // Ida's term would end this week, like those of Otto and Paul. What sets her apart is that the
    // rescue below lists her, which must leave her term at 1 and her status at arrested.
    auto rescued = Member("Ida");
    rescued->status = MemberData::Status::arrested;
    rescued->SetHowLongMemberIsArrested(1);
    // Otto and Paul reach the end of their term in this tally and use up the four scripted draws
    // in pairs, a release roll and then a morale roll. The second release roll is a 3, the lowest
    // that still frees a prisoner.
    auto first = Member("Otto");
    first->status = MemberData::Status::arrested;
    first->SetHowLongMemberIsArrested(1);
    auto second = Member("Paul");
    second->status = MemberData::Status::arrested;
    second->SetHowLongMemberIsArrested(1);
    // Rosa's wound heals this week but her term has two weeks to go, so she must turn from injured
    // to arrested and not to active.
    auto healedInCell = Member("Rosa");
    healedInCell->status = MemberData::Status::injured;
    healedInCell->injuredWeeks = 1;
    healedInCell->SetHowLongMemberIsArrested(2);
    Mission rescue = AddOutcome(true, Item::NONE, 0, 0);
    rescue.action->additionalChars.push_back(rescued);
    rescue.action->involvedMember.push_back(Member("Hans"));
    rescue.action->minMember = 1;
    // Two releases (a roll of 3 or more each) with their morale.
    engine::Random::Script({engine::Random::DrawFor(5, 1, 7), engine::Random::DrawFor(1, 1, 4),
                            engine::Random::DrawFor(3, 1, 7), engine::Random::DrawFor(2, 1, 4)});
    // Both lists are emptied before Open, so the check on Ida's term cannot lean on the entries
    // AddOutcome left here.
    flow->missionOutcomes.clear();
    flow->actions.clear();
    flow->Open();
    ASSERT_TRUE(world.driver.RunUntil([this] { return flow->weekShown; }, 400));
    EXPECT_EQ(rescued->GetHowLongMemberIsArrested(), 1) << "a rescue is under way";
    EXPECT_EQ(rescued->status, MemberData::Status::arrested);
    EXPECT_EQ(first->status, MemberData::Status::active);
    EXPECT_EQ(second->status, MemberData::Status::active);
    EXPECT_EQ(healedInCell->status, MemberData::Status::arrested);
    // Stops the test before the indexing below if the panel has another number of slots.
    ASSERT_EQ(panels->weekArrestMember.size(), 4u);
    // The two releases take the first two slots without a gap. Ida and Rosa stay in prison and
    // must not use one up.
    EXPECT_TRUE(panels->weekArrestMember[0]->gameObject().ActiveSelf());
    EXPECT_TRUE(panels->weekArrestMember[1]->gameObject().ActiveSelf());
    EXPECT_FALSE(panels->weekArrestMember[2]->gameObject().ActiveSelf())
        << "healed while still in prison brings no news";
}

// The outcome to apply and the state expected after it. On success the items are supporters and
// are added to the 40 the run starts with.
struct ValueStepCase {
    const char* name;
    bool success;
    int items;
    int supportersAfter;
    bool countShown;
};

void PrintTo(const ValueStepCase& c, std::ostream* os) { *os << c.name; }

class ClickDuringValueStepsTest : public ::testing::TestWithParam<ValueStepCase>,
                                  public FlowFixture {};

// A click in the first 0.2 s of the value steps ends the mission at once with every value
// applied exactly once.
TEST_P(ClickDuringValueStepsTest, appliesEachValueOnceAndEndsTheMission) {
    const ValueStepCase& c = GetParam();
    run->gameSystemData.supporter = 40;
    run->gameSystemData.fame = 0;
    AddOutcome(c.success, Item::SUPPORTER, c.items, 5);
    flow->DisplayMissionOutcome();
    ASSERT_TRUE(
        world.driver.RunUntil([this] { return flow->applyingMissionOutcome.IsRunning(); }, 600));
    // One frame puts the click inside the steps, well before their first 0.2 s have passed.
    world.driver.Step();
    world.driver.MouseButton(0, true);
    // The press gets a frame of its own and the release gets none before the checks, so the press
    // alone has to end the mission.
    world.driver.Step();
    world.driver.MouseButton(0, false);
    EXPECT_EQ(missionsEnded, 1);
    EXPECT_FALSE(flow->applyingMissionOutcome.IsRunning());
    EXPECT_EQ(run->gameSystemData.supporter, c.supportersAfter);
    EXPECT_EQ(run->gameSystemData.fame, 5) << "fame comes whether or not the mission succeeded";
    EXPECT_EQ(panels->countText->gameObject().ActiveSelf(), c.countShown);
    if (c.countShown) {
        EXPECT_EQ(Shown(panels->countText), std::to_string(c.items));
    }
    // Each step is counted, not just looked for: a step that both the click and the running
    // sequence finished would appear twice. A failed mission must go through all three as well.
    for (Step step : {Step::Morale, Step::Item, Step::Fame})
        EXPECT_EQ(std::count(flow->finishedSteps.begin(), flow->finishedSteps.end(), step), 1);

    // A second end (a click in the frame the sequence ended) changes nothing more.
    const int index = flow->missionIndex;
    // Ending is asked for directly and by a click, then 30 more frames pass so that a leftover
    // timer would have time to apply a value again or move to another mission.
    flow->EndApplying();
    flow->Click();
    world.driver.Step(30);
    EXPECT_EQ(run->gameSystemData.supporter, c.supportersAfter);
    EXPECT_EQ(run->gameSystemData.fame, 5);
    EXPECT_EQ(flow->missionIndex, index);
    EXPECT_EQ(missionsEnded, 1);
}

// Both cases carry 7 items. Success gives 40 + 7 = 47, failure leaves 40 and keeps the count
// hidden.
INSTANTIATE_TEST_SUITE_P(Missions, ClickDuringValueStepsTest,
                         ::testing::Values(ValueStepCase{"successWithSevenItems", true, 7, 47,
                                                         true},
                                           ValueStepCase{"failed", false, 7, 40, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ItemTickCase {
    int items;
    float tick;
};

void PrintTo(const ItemTickCase& c, std::ostream* os) { *os << c.items << " items"; }

class ItemCountTest : public ::testing::TestWithParam<ItemTickCase>, public FlowFixture {};

// Up to two seconds are shared out among the items, with 0.2 s as the longest tick: 30 items get 2
// / 30 = 0.0667 s, while 5 items stay at 0.2 s and finish early.
TEST_P(ItemCountTest, countsTheGainedItemsInTicksThatFitTwoSeconds) {
    const ItemTickCase& c = GetParam();
    AddOutcome(true, Item::SUPPORTER, c.items, 1);
    flow->DisplayMissionOutcome();
    ASSERT_TRUE(RunUntilEnded());
    ASSERT_EQ(static_cast<int>(scene->counts.size()), c.items);
    EXPECT_EQ(scene->counts.back(), c.items);
    const float spread = scene->countTimes.back() - scene->countTimes.front();
    // The mean over all gaps evens out the rounding of each tick to a whole frame. It divides by
    // items - 1, so a case needs at least two items.
    EXPECT_NEAR(spread / static_cast<float>(c.items - 1), c.tick, 0.011f);
    EXPECT_EQ(Shown(panels->countText), std::to_string(c.items));
}

INSTANTIATE_TEST_SUITE_P(Amounts, ItemCountTest,
                         ::testing::Values(ItemTickCase{30, 0.0667f}, ItemTickCase{5, 0.2f}),
                         [](const auto& info) { return std::to_string(info.param.items); });

// The fallen member stands in the same list as the two others, so the flow itself has to leave him
// out by his status.
TEST_F(MissionFlowTest, twoSeenMembersGiveTwoLinesAndOneSoundWhileTheDeadAreNotSeen) {
    Mission mission = AddOutcome(true, Item::NONE, 0, 1);
    mission.outcome->memberGainedHeat = {Member("Emil"), Member("Frieda")};
    auto fallen = Member("Gustav");
    fallen->status = MemberData::Status::dead;
    mission.outcome->memberGainedHeat.push_back(fallen);
    flow->DisplayMissionOutcome();
    ASSERT_TRUE(RunUntilEnded());
    const std::string telegram = Shown(panels->finalTelegram);
    // Each line about a seen member brings one line break, so 2 also means that nothing else in
    // the telegram breaks the line.
    EXPECT_EQ(std::count(telegram.begin(), telegram.end(), '\n'), 2) << telegram;
    EXPECT_EQ(telegram.find("Gustav"), std::string::npos);
    EXPECT_EQ(scene->seen, 1);
}

TEST_F(MissionFlowTest, theLastMissionOffersTheEndOfTheTurnAndTheOthersTheNext) {
    AddOutcome(true, Item::NONE, 0, 1);
    AddOutcome(false, Item::NONE, 0, 1);
    flow->PrepareNextMissionOutcome();
    ASSERT_TRUE(RunUntilEnded());
    EXPECT_TRUE(Visible(panels->endMissionButton));
    EXPECT_FALSE(Visible(panels->endTurnButton));
    // Invoking the handler skips the pointer, and the next outcome must be current as soon as the
    // call returns, before another frame runs.
    panels->endMissionButton->onClick.Invoke();
    EXPECT_EQ(flow->currentOutcome, flow->missionOutcomes[1]);
    ASSERT_TRUE(RunUntilEnded());
    EXPECT_FALSE(Visible(panels->endMissionButton));
    EXPECT_TRUE(Visible(panels->endTurnButton));
    EXPECT_EQ(scene->successes, (std::vector<bool>{true, false}));
    panels->endTurnButton->onClick.Invoke();
    EXPECT_EQ(scene->newWeeks, 1);
    // The button has already ended the turn; this second call stands for a repeated press and must
    // not start another week.
    flow->EndTurn();
    EXPECT_EQ(scene->newWeeks, 1) << "the week is handed on once";
}

TEST_F(MissionFlowTest, aSuccessfulCandidateSearchOpensTheHireScreenBeforeTheNextMission) {
    Mission search = AddOutcome(true, Item::NONE, 0, 1);
    // The hire screen is asked for by the action's type together with the success. The second
    // mission keeps its own type, so it has no part in this.
    search.action->actionData->actionType = keys::ActionType::FIND_MEMBER;
    AddOutcome(true, Item::NONE, 0, 1);
    engine::GameObject* hire = engine::GameObject::Create("HireScreen");
    hire->SetActive(false);
    flow->hireMemberController = hire;
    flow->PrepareNextMissionOutcome();
    ASSERT_TRUE(RunUntilEnded());
    EXPECT_TRUE(flow->showHireScreen);
    panels->endMissionButton->onClick.Invoke();
    EXPECT_TRUE(hire->ActiveSelf());
    EXPECT_FALSE(flow->showHireScreen);
    EXPECT_FALSE(panels->missionScreen->ActiveSelf());
    flow->CloseHireScreen();
    EXPECT_FALSE(hire->ActiveSelf());
    // 0.45 s and then 0.1 s more lie on both sides of the half second: the screen must still be
    // hidden at 0.45 s and be back at 0.55 s.
    world.driver.AdvanceSeconds(0.45);
    EXPECT_FALSE(panels->missionScreen->ActiveSelf()) << "the next mission waits half a second";
    world.driver.AdvanceSeconds(0.1);
    EXPECT_TRUE(panels->missionScreen->ActiveSelf());
    EXPECT_EQ(flow->currentOutcome, flow->missionOutcomes[1]);
}
}  // namespace
