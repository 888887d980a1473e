#include "resolution/MissionController.h"

#include <gtest/gtest.h>

#include <ostream>

#include "CalculatorFixture.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryPaths.h"
#include "interface/IconManager.h"
#include "resolution/MissionDisruption.h"

namespace {

using Key = keys::ActionKey;
using Type = keys::ActionType;
using Item = ItemData::ItemKey;
using District = keys::DistrictKey;

struct ControllerFixture : CalculatorFixture {
    MissionController* missions = nullptr;

    ControllerFixture() {
        missions = engine::GameObject::Create("Results")->AddComponent<MissionController>();
        action->duration = 1;
        action->actionStartedThisWeek = true;
        ActionTextData texts;
        texts.finale = "They set out.";
        texts.success = "It worked.";
        row->SetActionTexts(texts);
    }

    // The roll of the disruption test, 0 to 100.
    static void Attempt(int value) {
        engine::Random::Script({engine::Random::DrawFor(value, 0, 101)});
    }
};

class MissionControllerTest : public ::testing::Test, public ControllerFixture {};

TEST_F(MissionControllerTest,
       AnActionWithoutARequiredSkillSucceedsWithoutARollAndLeavesOutABracketedFinale) {
    row->required_skill_1 = MemberData::Ability::none;
    row->mission_risk = 15;
    ActionTextData texts;
    texts.finale = "(no finale)";
    texts.success = "Done.";
    row->SetActionTexts(texts);
    Member(4);
    Attempt(0);
    auto outcome = missions->CalculateMissionOutcome(*action);
    EXPECT_TRUE(outcome->missionSuccessful);
    EXPECT_EQ(outcome->missionDescription, "Done.");
    EXPECT_FALSE(outcome->interrupted);
}

// Without a picture for its text the outcome shows the stand-in street; without even that, the
// bar's icon, with a warning naming the action.
TEST_F(MissionControllerTest, TheOutcomeShowsItsLocationPictureOrTheBarsIconWithAWarning) {
    engine::TemporaryPaths paths;
    const std::string icons = engine::Paths::ResourcesPath() + "/Icons/";
    ASSERT_TRUE(
        engine::Files::WriteText(icons + "location_Bar.svg", "<svg width='4' height='3'/>"));
    row->required_skill_1 = MemberData::Ability::none;
    IconManager::Clear();
    {
        engine::LogCapture cap;
        auto outcome = missions->CalculateMissionOutcome(*action);
        ASSERT_NE(outcome->actionSVG, nullptr);
        EXPECT_EQ(outcome->actionSVG->Name(), "location_Bar");
        EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "No image found for PRINT_FLYER"));
    }
    ASSERT_TRUE(
        engine::Files::WriteText(icons + "location_block.svg", "<svg width='4' height='3'/>"));
    IconManager::Clear();
    action->duration = 1;
    engine::LogCapture cap;
    auto outcome = missions->CalculateMissionOutcome(*action);
    ASSERT_NE(outcome->actionSVG, nullptr);
    EXPECT_EQ(outcome->actionSVG->Name(), "location_block");
    EXPECT_FALSE(cap.Contains(engine::LogLevel::Warning, "No image found"));
    IconManager::Clear();
}

TEST_F(MissionControllerTest, AFailedRollWithoutADisruptionCompanionIsAPlainFailure) {
    row->mission_risk = 15;
    Member(4);
    Attempt(0);
    auto outcome = missions->CalculateMissionOutcome(*action);
    EXPECT_FALSE(outcome->missionSuccessful);
    EXPECT_FALSE(outcome->interrupted);
    EXPECT_EQ(outcome->missionDescription, "They set out. ");
    EXPECT_EQ(outcome->amountOfMoraleWon, 0);
}

TEST_F(MissionControllerTest, AFailedRollIsQueuedWithTheDisruptionCompanionAndASuccessIsNot) {
    auto* companion = engine::GameObject::Create("Disruption")->AddComponent<MissionDisruption>();
    missions->missionDisruption = engine::Ref<MissionDisruption>(companion);
    row->mission_risk = 15;
    row->moralInfluence = 4;
    Member(4);
    Attempt(79);
    auto disrupted = missions->CalculateMissionOutcome(*action);
    EXPECT_TRUE(disrupted->interrupted);
    ASSERT_EQ(companion->missionOutcomes.size(), 1u);
    EXPECT_EQ(companion->missionOutcomes[0], disrupted);
    EXPECT_EQ(disrupted->noInterruptEnd, "");

    action->duration = 1;
    Attempt(80);
    auto spared = missions->CalculateMissionOutcome(*action);
    EXPECT_TRUE(spared->missionSuccessful);
    EXPECT_FALSE(spared->interrupted);
    EXPECT_EQ(spared->amountOfMoraleWon, 4);
    EXPECT_EQ(spared->missionDescription, "They set out. It worked.");
    EXPECT_EQ(companion->missionOutcomes.size(), 1u);
}

TEST_F(MissionControllerTest, AnUnfinishedActionOnlyCountsDownItsMembersTime) {
    action->duration = 3;
    auto member = Member(4);
    member->weeksBusy = 3;
    member->currentActionKey = Key::PRINT_FLYER;
    auto outcome = missions->CalculateMissionOutcome(*action);
    EXPECT_EQ(action->duration, 2);
    EXPECT_EQ(member->weeksBusy, 2);
    EXPECT_FALSE(action->actionStartedThisWeek);
    EXPECT_FALSE(outcome->missionSuccessful);
    EXPECT_TRUE(outcome->missionDescription.empty());
    EXPECT_EQ(member->xp, 0);
}

struct StartedCase {
    const char* name;
    int duration;
    bool repeated;
};

void PrintTo(const StartedCase& c, std::ostream* os) { *os << c.name; }

class StartedThisWeekTest : public ::testing::TestWithParam<StartedCase>,
                            public ControllerFixture {};

// The first evaluation pays the costs and marks the action as under way, whether it ends in
// that week or runs on; a later evaluation of the same object pays nothing again.
TEST_P(StartedThisWeekTest, TheFirstEvaluationPaysTheCostsOnceAndMarksTheActionUnderWay) {
    const StartedCase& c = GetParam();
    row->required_skill_1 = MemberData::Ability::none;
    row->requiredItems = {{Item::PAPER, 2}};
    action->duration = c.duration;
    action->doEveryWeek = c.repeated;
    action->missionInventory.Add(Item::PAPER, 5);
    auto member = Member(4);
    member->AddMemberToAction(*action);
    member->weeksBusy = c.duration;
    missions->CalculateMissionOutcome(*action);
    EXPECT_FALSE(action->actionStartedThisWeek);
    EXPECT_EQ(action->missionInventory.Count(Item::PAPER), 3);
    for (int week = 1; week < c.duration + 2; ++week) missions->CalculateMissionOutcome(*action);
    EXPECT_EQ(action->missionInventory.Count(Item::PAPER), 3);
    EXPECT_FALSE(action->actionStartedThisWeek);
}

INSTANTIATE_TEST_SUITE_P(Cases, StartedThisWeekTest,
                         ::testing::Values(StartedCase{"OneWeek", 1, false},
                                           StartedCase{"ThreeWeeks", 3, false},
                                           StartedCase{"RepeatedEveryWeek", 1, true}),
                         [](const ::testing::TestParamInfo<StartedCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(MissionControllerTest, ExperienceHeatAndThreatGoToTheMembersAndTheDistrict) {
    row->mission_risk = 0;
    row->dangerous = true;
    Threat(District::KREUZBERG, 2);
    auto member = Member(1);
    action->currentMissionRisk = 2;
    row->mission_risk = 0;
    Attempt(100);
    Dice({1, 6, 6});
    engine::LogCapture cap;
    auto outcome = missions->CalculateMissionOutcome(*action);
    EXPECT_EQ(member->GetIndividualHeat(), 2);
    EXPECT_EQ(outcome->memberGainedHeat, (std::vector<std::shared_ptr<MemberData>>{member}));
    EXPECT_TRUE(member->isDoingSomethingDangerous);
    EXPECT_EQ(MissionResultCalculator::MissionRisk_OLD(*row, District::KREUZBERG), 3)
        << "threat capped at 3";
    EXPECT_TRUE(cap.Contains("++++++++++GAINED HEAT++++++++++++2"));
}

struct HeatRollCase {
    const char* name;
    ActionData::MissionType type;
    Key key;
    bool heat;
};

void PrintTo(const HeatRollCase& c, std::ostream* os) { *os << c.name; }

class HeatRollTest : public ::testing::TestWithParam<HeatRollCase>, public ControllerFixture {};

TEST_P(HeatRollTest, OnlyDangerousMissionsOtherThanRecreationAndHeatReductionRollHeat) {
    const HeatRollCase& c = GetParam();
    row->missionType = c.type;
    row->actionKey = action->actionKey = c.key;
    row->dangerous = true;
    auto member = Member(1);
    action->currentMissionRisk = 2;
    if (c.key != Key::REDUCE_HEAT) Attempt(100);
    Dice({1, 6, 6});
    missions->CalculateMissionOutcome(*action);
    EXPECT_EQ(member->GetIndividualHeat(), c.heat ? 2 : 0);
    EXPECT_EQ(MissionResultCalculator::MissionRisk_OLD(*row, District::KREUZBERG), c.heat ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeatRollTest,
    ::testing::Values(
        HeatRollCase{"Normal", ActionData::MissionType::Normal, Key::PRINT_FLYER, true},
        HeatRollCase{"Leader", ActionData::MissionType::Leader, Key::PRINT_FLYER, true},
        HeatRollCase{"Recreational", ActionData::MissionType::Recreational, Key::PRINT_FLYER,
                     false},
        HeatRollCase{"ReduceHeat", ActionData::MissionType::Normal, Key::REDUCE_HEAT, false}),
    [](const ::testing::TestParamInfo<HeatRollCase>& info) {
        return std::string(info.param.name);
    });

TEST_F(MissionControllerTest, HeatReductionNeverRollsAndLowersOnlyItsOwnMembers) {
    row->actionKey = action->actionKey = Key::REDUCE_HEAT;
    auto own = Member(4, 3);
    auto other = Person("Other", true);
    other->individualHeat = 3;
    auto outcome = missions->CalculateMissionOutcome(*action);
    EXPECT_TRUE(outcome->missionSuccessful);
    EXPECT_EQ(own->GetIndividualHeat(), 2);
    EXPECT_EQ(other->GetIndividualHeat(), 3);
}

TEST_F(MissionControllerTest, RequiredTokensAreUsedUpEvenWhenTheMissionFails) {
    row->useUpRequiredToken = true;
    row->requiredTokenChapter = {Key::FIND_MEMBER};
    row->producedTokenChapter = {Key::PRINT_FLYER, Key::FIND_MEMBER};
    row->mission_risk = 15;
    controller->actionTokens = {Key::FIND_MEMBER, Key::FIND_MEMBER, Key::NO_ACTION};
    Attempt(0);
    EXPECT_FALSE(missions->CalculateMissionOutcome(*action)->missionSuccessful);
    EXPECT_EQ(controller->actionTokens, (std::vector<Key>{Key::FIND_MEMBER, Key::NO_ACTION}));
    MissionController::AddProducedActionToken(*row);
    EXPECT_EQ(controller->actionTokens,
              (std::vector<Key>{Key::FIND_MEMBER, Key::NO_ACTION, Key::PRINT_FLYER}));
}

struct BusyCase {
    const char* name;
    int weeksBusy;
    bool repeated;
    int after;
    bool released;
};

void PrintTo(const BusyCase& c, std::ostream* os) { *os << c.name; }

class BusyTimeTest : public ::testing::TestWithParam<BusyCase>, public ControllerFixture {};

TEST_P(BusyTimeTest, AMemberIsReleasedWhenHisLastWeekOnANonRepeatedActionEnds) {
    const BusyCase& c = GetParam();
    auto member = Member(4);
    member->AddMemberToAction(*action);
    member->weeksBusy = c.weeksBusy;
    action->doEveryWeek = c.repeated;
    MissionController::DeductTimeOfActionInMember(*member, *action);
    EXPECT_EQ(member->weeksBusy, c.after);
    EXPECT_EQ(member->GetCurrentActionObject() == nullptr, c.released);
}

INSTANTIATE_TEST_SUITE_P(Cases, BusyTimeTest,
                         ::testing::Values(BusyCase{"TwoWeeksLeft", 2, false, 1, false},
                                           BusyCase{"LastWeek", 1, false, 0, true},
                                           BusyCase{"RepeatedStaysBusyOneWeek", 1, true, 1, false},
                                           BusyCase{"RepeatedFromThree", 3, true, 1, false}),
                         [](const ::testing::TestParamInfo<BusyCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(MissionControllerTest, SuppliesRestockByWhatIsLeftPlusTheRequiredOverTheRequired) {
    row->actionType = Type::GIVE_SUPPLIES;
    row->actionKey = action->actionKey = Key::SUPPLY_HIDEOUT_TEMPELHOF_1;
    row->required_skill_1 = MemberData::Ability::none;
    row->requiredItems = {{Item::PAPER, 2}};
    hideouts->hideoutCha2.weeksPerSupplyMission = 5;
    hideouts->GetOrCreateHideout(District::TEMPELHOF);
    action->missionInventory.Add(Item::PAPER, 5);
    Member(4);
    missions->CalculateMissionOutcome(*action);
    EXPECT_EQ(action->missionInventory.Count(Item::PAPER), 3);
    EXPECT_FLOAT_EQ(hideouts->GetHideOut(District::TEMPELHOF)->suppliedWeeks, 2 * 5.0f);
}

TEST_F(MissionControllerTest, SpecialActionsApplyOnlyToASuccess) {
    row->actionType = Type::RENT_PLACE_FOR_GROUP;
    row->actionKey = action->actionKey = Key::OPEN_A_HIDEOUT_SPANDAU;
    MissionOutcome failed;
    failed.mission = engine::Ref<ActionObject>(action);
    missions->HandleSpecialActions(*row, failed);
    EXPECT_FALSE(controller->gameSystemData.hideOut);
    MissionOutcome done = failed;
    done.missionSuccessful = true;
    missions->HandleSpecialActions(*row, done);
    EXPECT_TRUE(controller->gameSystemData.hideOut);
    EXPECT_NE(hideouts->GetHideOut(District::SPANDAU), nullptr);

    row->actionKey = action->actionKey = Key::OPEN_A_WORKSHOP;
    missions->HandleSpecialActions(*row, done);
    EXPECT_TRUE(controller->gameSystemData.workShop);

    row->actionKey = action->actionKey = Key::PRINT_FLYER;
    engine::LogCapture cap;
    missions->HandleSpecialActions(*row, done);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error,
                             "Undefined 'Rent Place for Group' Mission: PRINT_FLYER"));
}

TEST_F(MissionControllerTest, FreeingSavingAndHealingReachTheirPeople) {
    MissionOutcome done;
    done.mission = engine::Ref<ActionObject>(action);
    done.missionSuccessful = true;

    auto prisoner = Person("Prisoner");
    prisoner->status = MemberData::Status::arrested;
    arrests->imprisonedPersecuted.push_back(Entry(prisoner));
    action->additionalChars = {prisoner};
    row->actionType = Type::FREE_A_PERSON;
    missions->HandleSpecialActions(*row, done);
    EXPECT_EQ(prisoner->status, MemberData::Status::active);
    ASSERT_EQ(arrests->recentlyFreed.size(), 1u);

    arrests->FreedBecomeProtected();
    row->actionType = Type::SAVE_A_PERSON;
    missions->HandleSpecialActions(*row, done);
    ASSERT_EQ(arrests->rescuedPersecuted.size(), 1u);
    EXPECT_EQ(arrests->rescuedPersecuted[0]->safeHafen, PersecutedData::SafeHaven::Exile);

    auto wounded = Member(4);
    wounded->Injure(3);
    auto marked = Member(4);
    marked->status = MemberData::Status::injured;
    row->actionType = Type::HEAL;
    missions->HandleSpecialActions(*row, done);
    EXPECT_EQ(wounded->status, MemberData::Status::active);
    EXPECT_EQ(wounded->injuredWeeks, 0);
    EXPECT_EQ(marked->status, MemberData::Status::active);
}

TEST_F(MissionControllerTest,
       CleaningUpARepeatedActionConsumesOnlySingleUseHelpersAndKeepsTheAction) {
    AddItem(Item::BICYCLE, ItemData::Type::VEHICLE, {0, 0, 0, 0}, 5);
    Effect(Item::PAPER, keys::ItemModifier::SUCCESS, 1);
    Effect(Item::BICYCLE, keys::ItemModifier::SUCCESS, 1);
    action->doEveryWeek = true;
    action->duration = 0;
    auto member = Member(4);
    action->missionInventory.Add(Item::PAPER, 2);
    action->missionInventory.Add(Item::BICYCLE, 1);
    MissionController::CleanUp(*action);
    EXPECT_EQ(controller->groupInventory.Count(Item::PAPER), 0);
    EXPECT_EQ(controller->groupInventory.Count(Item::BICYCLE), 1);
    EXPECT_EQ(action->missionInventory.Count(Item::BICYCLE), 0);
    EXPECT_EQ(member->weeksBusy, 1);
    world.driver.Step(1);
    EXPECT_TRUE(engine::Ref<ActionObject>(action));
}

TEST_F(MissionControllerTest, ARunningActionIsNotCleanedUpAndAFinishedOneIsDestroyed) {
    action->duration = 1;
    action->missionInventory.Add(Item::PAPER, 2);
    engine::Ref<ActionObject> ref(action);
    MissionController::CleanUp(*action);
    EXPECT_EQ(action->missionInventory.Count(Item::PAPER), 2);
    action->duration = 0;
    MissionController::CleanUp(*action);
    world.driver.Step(1);
    EXPECT_FALSE(ref);
}

}  // namespace

namespace {

TEST_F(MissionControllerTest, TheDescriptionNamesTheMembersTheGainAndTheMorale) {
    row->required_skill_1 = MemberData::Ability::none;
    row->moralInfluence = 2;
    ActionTextData texts;
    texts.finale = "{memberOnes_sur_name} and {memberTwos_sur_name} went to {district}.";
    texts.success = "They brought {amount} and {morale} morale.";
    row->SetActionTexts(texts);
    // Two members of skill average 4 prepare it past the bonus moment: 5 x 1.2 = 6.
    row->max_amount_produced = 5;
    Member(4);
    Member(4);
    engine::LogCapture cap;
    auto outcome = missions->CalculateMissionOutcome(*action);
    EXPECT_TRUE(outcome->missionDescription.starts_with("Member0 and Member1 went to "))
        << outcome->missionDescription;
    EXPECT_EQ(outcome->missionDescription.find("{district}"), std::string::npos);
    EXPECT_TRUE(outcome->missionDescription.ends_with(". They brought 6 and 2 morale."));
    EXPECT_TRUE(cap.Contains("Mission text adjusted"));
    EXPECT_EQ(MissionController::AdjustMissionText("{memberTwos_sur_name}: {amount}", *outcome),
              "Member1: 6");
}

}  // namespace
