/*
 * Checks how a member is rated for an action, as a word from "poor" to "excellent". Each row gives
 * the member one or two raw skills and builds an action that requires them, with or without traits
 * that match the member. The rating halves skills for exhaustion, takes the mean of two skills,
 * rounds it and then shifts the word by matching traits. A separate test covers several matches at
 * once.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "base/MemberData.h"
#include "base/actions/ActionData.h"

namespace {

using Ability = MemberData::Ability;
using View = MemberData::PoliticalView;
using Job = MemberData::OccupationCategory;

struct AbilityCase {
    std::string name;
    Ability first;
    int firstRaw;
    // With Ability::none the action asks for one skill, and secondRaw is not used.
    Ability second;
    int secondRaw;
    bool exhausted;
    bool boniMatch;
    bool maliMatch;
    std::string expected;
};

void PrintTo(const AbilityCase& c, std::ostream* os) { *os << c.name; }

class AbilityToDoActionTest : public ::testing::TestWithParam<AbilityCase> {};

// The words run from 2 for "poor" to 6 for "excellent". Halves round to the even number: 3 and 4
// make 3.5 and so 4, while 4 and 5 make 4.5 and also 4, so both are "good". An exhausted 8 counts
// as 4 before it is rated. A matching trait moves the word by one step, so 5 with a bonus is
// "excellent" and 3 with a malus is "poor".
TEST_P(AbilityToDoActionTest, RatesTheActionsSkillsAndTraits) {
    const AbilityCase& c = GetParam();
    MemberData member;
    // ChangeSkillValue takes a difference, not a target. Starting all skills at 1 and adding the
    // row's value minus 1 lands exactly on that value, for example 1 + 3 for a raw 4.
    member.conspiracy = member.empathy = member.propaganda = member.strength = member.literacy = 1;
    member.ChangeSkillValue(c.first, c.firstRaw - 1, false);
    if (c.second != Ability::none) member.ChangeSkillValue(c.second, c.secondRaw - 1, false);
    member.exhausted = c.exhausted;
    member.politicalView = View::Communist;
    member.occupationCategory = Job::Worker;

    ActionData action;
    action.required_skill_1 = c.first;
    action.required_skill_2 = c.second;
    // The other trait sits in each list too, so only the member's own trait can count.
    action.boni.politics.push_back(View::ModerateLiberal);
    action.mali.jobs.push_back(Job::Academic);
    // The bonus matches by political view and the malus by job, so a row can switch on either one
    // alone or both, in which case they cancel out.
    if (c.boniMatch) action.boni.politics.push_back(View::Communist);
    if (c.maliMatch) action.mali.jobs.push_back(Job::Worker);

    EXPECT_EQ(member.GetAbilityToDoAction(action), c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, AbilityToDoActionTest,
    ::testing::Values(
        AbilityCase{"OneSkillOfTwoIsPoor", Ability::empathy, 2, Ability::none, 0, false, false, false, "poor"},
        AbilityCase{"OneSkillOfThreeIsOkay", Ability::empathy, 3, Ability::none, 0, false, false, false, "okay"},
        AbilityCase{"OneSkillOfFourIsGood", Ability::strength, 4, Ability::none, 0, false, false, false, "good"},
        AbilityCase{"OneSkillOfFiveIsVeryGood", Ability::literacy, 5, Ability::none, 0, false, false, false, "very_good"},
        AbilityCase{"OneSkillOfSixIsExcellent", Ability::conspiracy, 6, Ability::none, 0, false, false, false, "excellent"},
        AbilityCase{"MeanOfThreeAndFourRoundsToEvenFour", Ability::empathy, 3, Ability::literacy, 4, false, false, false, "good"},
        AbilityCase{"MeanOfFourAndFiveRoundsToEvenFour", Ability::empathy, 4, Ability::literacy, 5, false, false, false, "good"},
        AbilityCase{"MeanOfTwoAndSixIsFour", Ability::propaganda, 2, Ability::strength, 6, false, false, false, "good"},
        AbilityCase{"ExhaustionHalvesTheSkillFirst", Ability::propaganda, 8, Ability::none, 0, true, false, false, "good"},
        AbilityCase{"BoniMatchRaisesOneWord", Ability::empathy, 4, Ability::none, 0, false, true, false, "very_good"},
        AbilityCase{"MaliMatchLowersOneWord", Ability::empathy, 4, Ability::none, 0, false, false, true, "okay"},
        AbilityCase{"BoniAndMaliCancel", Ability::empathy, 4, Ability::none, 0, false, true, true, "good"},
        AbilityCase{"BoniLiftsFiveToExcellent", Ability::strength, 5, Ability::none, 0, false, true, false, "excellent"},
        AbilityCase{"MaliDropsThreeToPoor", Ability::strength, 3, Ability::none, 0, false, false, true, "poor"}),
    [](const ::testing::TestParamInfo<AbilityCase>& info) { return info.param.name; });
// clang-format on

TEST(AbilityToDoActionTest, SeveralMatchingTraitsStillCountOnce) {
    // The view and the job both match, yet "good" for 4 rises by one word to "very_good". Counting
    // each match would give "excellent".
    MemberData member;
    member.empathy = 4;
    member.politicalView = View::Communist;
    member.occupationCategory = Job::Worker;
    ActionData action;
    action.required_skill_1 = Ability::empathy;
    action.boni.politics.push_back(View::Communist);
    action.boni.jobs.push_back(Job::Worker);
    EXPECT_EQ(member.GetAbilityToDoAction(action), "very_good");
}

}  // namespace
