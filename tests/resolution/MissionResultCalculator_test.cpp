#include <gtest/gtest.h>

#include <ostream>

#include "CalculatorFixture.h"

namespace {

using Item = ItemData::ItemKey;
using Modifier = keys::ItemModifier;
using District = keys::DistrictKey;

class MissionResultCalculatorTest : public ::testing::Test, public CalculatorFixture {};

TEST_F(MissionResultCalculatorTest, ALeaderMissionIsFullyPreparedWhateverItsGroup) {
    row->missionType = ActionData::MissionType::Leader;
    row->difficulty = 15;
    EXPECT_FLOAT_EQ(calculator->Preparation01(*action, true, false), 1.0f);
    calculator->basePreparation = 0;
    row->difficulty = 0;
    EXPECT_FLOAT_EQ(calculator->Preparation01(*action, false, true), 1.0f);
}

struct PreparationCase {
    const char* name;
    int skill;
    float difficulty;
    int boni;
    bool allowOver1;
    float expected;
};

void PrintTo(const PreparationCase& c, std::ostream* os) { *os << c.name; }

class PreparationTest : public ::testing::TestWithParam<PreparationCase>,
                        public CalculatorFixture {};

TEST_P(PreparationTest, PreparationIsSkillAndBoniOverTheDifficultyDivisor) {
    const PreparationCase& c = GetParam();
    Member(c.skill);
    row->difficulty = c.difficulty;
    action->activeBoni.assign(3, MemberData::Gender::none);
    for (int i = 0; i < c.boni; ++i)
        action->activeBoni[static_cast<size_t>(i)] = MemberData::Gender::female;
    EXPECT_FLOAT_EQ(calculator->Preparation01(*action, true, c.allowOver1), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PreparationTest,
    ::testing::Values(PreparationCase{"Skill4Difficulty1IsExactlyPrepared", 4, 1, 0, false, 1.0f},
                      PreparationCase{"Skill3Difficulty1", 3, 1, 0, false, 0.75f},
                      PreparationCase{"Skill4Difficulty2", 4, 2, 0, false, 0.8f},
                      PreparationCase{"Skill5Difficulty1IsCapped", 5, 1, 0, false, 1.0f},
                      PreparationCase{"Skill5Difficulty1MayPassOne", 5, 1, 0, true, 1.25f},
                      PreparationCase{"TwoBoniAddTwoPoints", 2, 1, 2, false, 1.0f},
                      PreparationCase{"OneBonusAddsOnePoint", 2, 1, 1, false, 0.75f}),
    [](const ::testing::TestParamInfo<PreparationCase>& info) {
        return std::string(info.param.name);
    });

TEST_F(MissionResultCalculatorTest, GroupSkillWeighsTheBestMembersFirstAndIgnoresAFourth) {
    std::vector<MissionResultCalculator::MemberRef> group;
    for (int skill : {2, 6, 4}) {
        group.push_back(std::make_shared<MemberData>());
        group.back()->propaganda = skill;
    }
    EXPECT_FLOAT_EQ(calculator->TotalGroupSkill(group, MemberData::Ability::propaganda), 8.5f);
    group.push_back(std::make_shared<MemberData>());
    group.back()->propaganda = 10;
    EXPECT_FLOAT_EQ(calculator->TotalGroupSkill(group, MemberData::Ability::propaganda),
                    10 + 3 + 1.0f);
    EXPECT_FLOAT_EQ(calculator->TotalGroupSkill({}, MemberData::Ability::propaganda), 0.0f);
}

TEST_F(MissionResultCalculatorTest,
       WithoutARequiredSkillTheGroupSkillIsTheMeanAverageTimesTheWeights) {
    std::vector<MissionResultCalculator::MemberRef> group;
    for (int skill : {2, 4}) {
        group.push_back(std::make_shared<MemberData>());
        group.back()->conspiracy = group.back()->empathy = group.back()->propaganda = skill;
        group.back()->strength = group.back()->literacy = skill;
    }
    EXPECT_FLOAT_EQ(calculator->TotalGroupSkill(group, MemberData::Ability::none), 3.0f * 1.5f);
}

TEST_F(MissionResultCalculatorTest, ASecondRequiredSkillAveragesTheTwoGroupSkills) {
    auto member = Member(1);
    member->propaganda = 8;
    member->literacy = 2;
    row->required_skill_2 = MemberData::Ability::literacy;
    EXPECT_FLOAT_EQ(calculator->TotalGroupSkill(*action), 5.0f);
}

TEST_F(MissionResultCalculatorTest, DangerAddsRiskThreatHeatAndMaliOverFullDanger) {
    row->mission_risk = 2;
    Threat(District::KREUZBERG, 1);
    Member(4, 3);
    action->activeMali = {MemberData::Gender::male, MemberData::Gender::none};
    EXPECT_FLOAT_EQ(calculator->Danger(*action, false), 7.0f);
    EXPECT_FLOAT_EQ(calculator->Danger01(*action, false), 7.0f / 15.0f);
    calculator->danger100 = 5;
    EXPECT_FLOAT_EQ(calculator->Danger01(*action, false), 1.0f);
}

struct DisruptionCase {
    const char* name;
    GameSystemData::Chapter chapter;
    int week;
    float attempt;
    bool notDisrupted;
};

void PrintTo(const DisruptionCase& c, std::ostream* os) { *os << c.name; }

class DisruptionTest : public ::testing::TestWithParam<DisruptionCase>, public CalculatorFixture {};

// Danger 7 of 15: the disruption chance is (7 / 15 x 0.75 + 0.05) x 100 = 40.
TEST_P(DisruptionTest, AnAttemptBelowTheDisruptionChanceIsDisrupted) {
    const DisruptionCase& c = GetParam();
    row->mission_risk = 7;
    controller->gameSystemData.gameChapter = c.chapter;
    controller->week = c.week;
    EXPECT_EQ(calculator->Disruption_IsNotDisrupted(*action, c.attempt), c.notDisrupted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DisruptionTest,
    ::testing::Values(
        DisruptionCase{"BelowTheChance", GameSystemData::Chapter::Chapter2, 1, 39, false},
        DisruptionCase{"AboveTheChance", GameSystemData::Chapter::Chapter2, 1, 41, true},
        DisruptionCase{"FirstChapterWeek3IsSpared", GameSystemData::Chapter::Chapter1, 3, 0, true},
        DisruptionCase{"FirstChapterWeek4IsNot", GameSystemData::Chapter::Chapter1, 4, 39, false},
        DisruptionCase{"LaterChapterWeek1IsNot", GameSystemData::Chapter::Chapter3, 1, 0, false}),
    [](const ::testing::TestParamInfo<DisruptionCase>& info) {
        return std::string(info.param.name);
    });

TEST_F(MissionResultCalculatorTest, AZeroPreparationDivisorGivesNoPreparationAndSaysSo) {
    Member(4);
    calculator->basePreparation = 1;
    calculator->preparation100DifficultyLinearFactor = -1;
    engine::LogCapture cap;
    EXPECT_FLOAT_EQ(calculator->Preparation01(*action, true, true), 0.0f);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "No preparation divisor for PRINT_FLYER"));
    row->difficulty = 0;
    EXPECT_FLOAT_EQ(calculator->Preparation01(*action, true, true), 4.0f);
}

TEST_F(MissionResultCalculatorTest, AZeroFullDangerGivesNoDangerAndSaysSo) {
    row->mission_risk = 5;
    calculator->danger100 = 0;
    engine::LogCapture cap;
    EXPECT_FLOAT_EQ(calculator->Danger01(*action, false), 0.0f);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "No full danger set for PRINT_FLYER"));
    EXPECT_TRUE(calculator->Disruption_IsNotDisrupted(*action, 6));
    EXPECT_FALSE(calculator->Disruption_IsNotDisrupted(*action, 4));
}

struct DifficultyCase {
    const char* name;
    float difficulty;
    int record;
    bool warned;
};

void PrintTo(const DifficultyCase& c, std::ostream* os) { *os << c.name; }

class DifficultyTest : public ::testing::TestWithParam<DifficultyCase>, public CalculatorFixture {};

TEST_P(DifficultyTest, TheRecordOfTheRoundedDifficultyHeldWithinTheList) {
    const DifficultyCase& c = GetParam();
    for (int i = 0; i < MissionResultSettings::kDifficultyCount; ++i)
        calculator->difficulties[static_cast<size_t>(i)].handycapSuccess = 100 + i;
    engine::LogCapture cap;
    EXPECT_EQ(calculator->DifficultyOf(c.difficulty).handycapSuccess, 100 + c.record);
    EXPECT_EQ(cap.Count(engine::LogLevel::Warning), c.warned ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, DifficultyTest,
                         ::testing::Values(DifficultyCase{"HalfRoundsToEvenDown", 2.5f, 2, false},
                                           DifficultyCase{"HalfRoundsToEvenUp", 3.5f, 4, false},
                                           DifficultyCase{"Highest", 15.4f, 15, false},
                                           DifficultyCase{"AboveTheHighest", 15.6f, 15, true},
                                           DifficultyCase{"FarAbove", 1e9f, 15, true},
                                           DifficultyCase{"BelowTheLowest", -0.6f, 0, true},
                                           DifficultyCase{"Lowest", -0.4f, 0, false}),
                         [](const ::testing::TestParamInfo<DifficultyCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(MissionResultCalculatorTest, SettingsWithAnotherNumberOfDifficultiesAreEvenedOut) {
    MissionResultSettings settings;
    settings.difficulties.resize(3);
    settings.difficulties[2].handycapSuccess = 130;
    settings.danger100 = 20;
    engine::LogCapture cap;
    calculator->ApplySettings(settings);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "3 difficulty records set, 16 expected"));
    ASSERT_EQ(calculator->difficulties.size(), 16u);
    EXPECT_EQ(calculator->difficulties[2].handycapSuccess, 130);
    EXPECT_EQ(calculator->difficulties[15].handycapSuccess, 100);
    EXPECT_FLOAT_EQ(calculator->danger100, 20.0f);
}

TEST_F(MissionResultCalculatorTest, ItemSumsSkipOtherTypesEmptyStacksAndRequiredAmounts) {
    Effect(Item::PAPER, Modifier::SUCCESS, 1);
    Effect(Item::LEAFLETS, Modifier::SUCCESS, 0.5f);
    action->missionInventory.Add(Item::PAPER, 3);
    action->missionInventory.Add(Item::LEAFLETS, 2);
    EXPECT_FLOAT_EQ(calculator->Modifier(*action, Modifier::SUCCESS, false, ItemData::Type::NONE),
                    30 + 20.0f);
    EXPECT_FLOAT_EQ(
        calculator->Modifier(*action, Modifier::SUCCESS, false, ItemData::Type::PROPAGANDA), 20.0f);
    row->requiredItems = {{Item::PAPER, 3}};
    EXPECT_FLOAT_EQ(
        calculator->Modifier(*action, Modifier::SUCCESS, true, ItemData::Type::RESOURCE), 0.0f);
    EXPECT_FLOAT_EQ(
        calculator->Modifier(*action, Modifier::SUCCESS, false, ItemData::Type::RESOURCE), 30.0f);
}

// After the costs are paid only what is left counts; the missing required pieces must not
// turn the carried items into a bonus against heat.
TEST_F(MissionResultCalculatorTest, RequiredItemsThatAlreadyLeftCountNoStackBelowZero) {
    Effect(Item::PAPER, Modifier::RISK, 1);
    row->requiredItems = {{Item::PAPER, 3}};
    action->missionInventory.Add(Item::PAPER, 1);
    EXPECT_FLOAT_EQ(calculator->Modifier(*action, Modifier::RISK, true, ItemData::Type::NONE),
                    0.0f);
    action->missionInventory.Add(Item::PAPER, 3);
    EXPECT_FLOAT_EQ(calculator->Modifier(*action, Modifier::RISK, true, ItemData::Type::NONE),
                    4.0f);
}

TEST_F(MissionResultCalculatorTest, ItemsRaiseThePreparationAndTheDangerByTheirPercentages) {
    Member(4, 2);
    row->mission_risk = 4;
    Effect(Item::PAPER, Modifier::SUCCESS, 1);
    Effect(Item::PAPER, Modifier::RISK, 1);
    action->missionInventory.Add(Item::PAPER, 5);
    EXPECT_FLOAT_EQ(calculator->Preparation(*action, false), 4 * 1.5f);
    EXPECT_FLOAT_EQ(calculator->Danger(*action, false), 6 * 1.2f);
}

struct ScatterCase {
    const char* name;
    MemberData::Ability required;
    int produced;
    int min;
    int max;
};

void PrintTo(const ScatterCase& c, std::ostream* os) { *os << c.name; }

class ScatterTest : public ::testing::TestWithParam<ScatterCase>, public CalculatorFixture {};

TEST_P(ScatterTest, TheRewardRangeSpreadsAroundTheGainOnlyWithARequiredSkill) {
    const ScatterCase& c = GetParam();
    Member(4);
    row->required_skill_1 = c.required;
    row->max_amount_produced = c.produced;
    int min = -1;
    int max = -1;
    calculator->GainItem_Scatter(min, max, *action, true, false);
    EXPECT_EQ(min, c.min);
    EXPECT_EQ(max, c.max);
}

// Without a required skill the group's skill average (4 with the weight 1) prepares it fully.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScatterTest,
    ::testing::Values(
        ScatterCase{"RequiredSkillSpreadsTen", MemberData::Ability::propaganda, 10, 9, 11},
        ScatterCase{"RequiredSkillNeverBelowOne", MemberData::Ability::propaganda, 0, 1, 1},
        ScatterCase{"NoRequiredSkillIsOneValue", MemberData::Ability::none, 10, 10, 10},
        ScatterCase{"NoRequiredSkillMayBeZero", MemberData::Ability::none, 0, 0, 0}),
    [](const ::testing::TestParamInfo<ScatterCase>& info) { return std::string(info.param.name); });

TEST_F(MissionResultCalculatorTest, TheRewardOfAnOverpreparedMissionStopsAtTheBonusMoment) {
    Member(8);
    row->max_amount_produced = 10;
    engine::LogCapture cap;
    EXPECT_FLOAT_EQ(calculator->Gain_Items(*action, true, false), 12.0f);
    EXPECT_TRUE(cap.Contains("Gain\tReaches Bonus Qualification!\nPRINT_FLYER"));
    EXPECT_TRUE(cap.Contains("Gain\tLEAFLETS 12\n\tPRINT_FLYER"));
    Effect(Item::PAPER, Modifier::REWARD, 1);
    action->missionInventory.Add(Item::PAPER, 2);
    EXPECT_FLOAT_EQ(calculator->Gain_Items(*action, true, true), 2.0f * 10 * 1.2f);
}

TEST_F(MissionResultCalculatorTest, TheRandomRewardIsDrawnWithinTheRangeBothEndsIncluded) {
    Member(4);
    row->max_amount_produced = 10;
    for (int expected : {9, 11}) {
        engine::Random::Script({engine::Random::DrawFor(expected, 9, 12)});
        engine::LogCapture cap;
        EXPECT_EQ(calculator->GainItem_Random(*action, false, false), expected);
        EXPECT_TRUE(cap.Contains("Gain\tMission PRINT_FLYER gains" + std::to_string(expected) +
                                 " LEAFLETS(9-11)"));
    }
}

TEST_F(MissionResultCalculatorTest, ExperienceIsTheMissionRiskTimesItsFactor) {
    row->mission_risk = 3;
    EXPECT_EQ(calculator->Gain_XP(*row), 30);
}

struct HeatCase {
    const char* name;
    int risk;
    std::vector<int> secrecyDice;
    std::vector<int> riskDice;
    GameSystemData::Chapter chapter;
    int week;
    float heat;
};

void PrintTo(const HeatCase& c, std::ostream* os) { *os << c.name; }

class HeatTest : public ::testing::TestWithParam<HeatCase>, public CalculatorFixture {};

TEST_P(HeatTest, HeatIsTheNoticedShareLessTheHiddenShareOfTheRisk) {
    const HeatCase& c = GetParam();
    action->currentMissionRisk = c.risk;
    controller->gameSystemData.gameChapter = c.chapter;
    controller->week = c.week;
    for (int face : c.secrecyDice) Dice({face});
    for (int face : c.riskDice) Dice({face});
    EXPECT_FLOAT_EQ(calculator->CalculateHeatGain_NEEDS_REWORK(
                        static_cast<int>(c.secrecyDice.size()), 1, *action),
                    c.heat);
}

using Ch = GameSystemData::Chapter;
INSTANTIATE_TEST_SUITE_P(
    Cases, HeatTest,
    ::testing::Values(HeatCase{"AllNoticedNoneHidden", 3, {1, 4}, {5, 6, 6}, Ch::Chapter2, 1, 3},
                      HeatCase{"AllHidden", 3, {5, 6}, {5, 6, 6}, Ch::Chapter2, 1, 0},
                      HeatCase{"OneOfThreeNoticed", 3, {1, 1}, {5, 4, 1}, Ch::Chapter2, 1, 1},
                      HeatCase{"HiddenOutweighsNoticed", 3, {6, 6}, {1, 1, 5}, Ch::Chapter2, 1, 0},
                      HeatCase{"NoRiskNoHeat", 0, {1, 1}, {}, Ch::Chapter2, 1, 0},
                      HeatCase{
                          "FirstChapterWeek3IsSpared", 3, {1, 1}, {6, 6, 6}, Ch::Chapter1, 3, 0},
                      HeatCase{"FirstChapterWeek4IsNot", 3, {1, 1}, {6, 6, 6}, Ch::Chapter1, 4, 3}),
    [](const ::testing::TestParamInfo<HeatCase>& info) { return std::string(info.param.name); });

TEST_F(MissionResultCalculatorTest, TheSparedFirstWeeksSayThatNoHeatWasGained) {
    action->currentMissionRisk = 2;
    controller->gameSystemData.gameChapter = GameSystemData::Chapter::Chapter1;
    controller->week = 2;
    Dice({1, 6, 6});
    engine::LogCapture cap;
    EXPECT_FLOAT_EQ(calculator->CalculateHeatGain_NEEDS_REWORK(1, 1, *action), 0.0f);
    EXPECT_TRUE(cap.Contains("***************NOOOB SAFE NO HEAT:0"));
    EXPECT_TRUE(cap.Contains("print_flyer individual risk raises by 100% of 2 => 0"));
}

TEST_F(MissionResultCalculatorTest, HeatCountsOnlyTheCarriedItemsLeftAfterTheCosts) {
    Effect(Item::PAPER, Modifier::RISK, 1);
    row->requiredItems = {{Item::PAPER, 10}};
    action->missionInventory.Add(Item::PAPER, 1);
    action->currentMissionRisk = 2;
    Dice({1, 6, 6});
    EXPECT_FLOAT_EQ(calculator->CalculateHeatGain_NEEDS_REWORK(1, 1, *action), 2.0f);
}

TEST_F(MissionResultCalculatorTest, MissionRiskAddsTheDistrictThreat) {
    row->mission_risk = 2;
    Threat(District::MITTE, 3);
    EXPECT_EQ(MissionResultCalculator::MissionRisk_OLD(*row, District::MITTE), 5);
    EXPECT_EQ(MissionResultCalculator::MissionRisk_OLD(*row, District::PANKOW), 2);
}

TEST_F(MissionResultCalculatorTest, TheMostFittingMemberIsTheFreeOneWithTheBestScore) {
    auto busy = Person("Busy", true);
    busy->propaganda = 10;
    busy->currentActionKey = keys::ActionKey::FIND_MEMBER;
    auto hot = Person("Hot", true);
    hot->propaganda = 9;
    hot->individualHeat = 8;
    auto arrested = Person("Arrested", true);
    arrested->propaganda = 10;
    arrested->status = MemberData::Status::arrested;
    auto fit = Person("Fit", true);
    fit->propaganda = 6;
    EXPECT_EQ(MissionResultCalculator::MostFittingMemberIndex(*row), 3);
    fit->individualHeat = 12;
    EXPECT_EQ(MissionResultCalculator::MostFittingMemberIndex(*row), 1);
}

TEST_F(MissionResultCalculatorTest, ANewerCalculatorReplacesTheOlderOne) {
    auto* newer = engine::GameObject::Create("Newer")->AddComponent<MissionResultCalculator>();
    EXPECT_EQ(MissionResultCalculator::instance.Get(), newer);
    world.driver.Step(1);
    EXPECT_EQ(MissionResultCalculator::instance.Get(), newer);
}

}  // namespace
