#include "members/LeaderSucessionPlan.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/MemberData.h"

namespace {

using MemberRef = std::shared_ptr<MemberData>;
using Quirk = keys::QuirkKey;

MemberRef Member(const std::string& name, Quirk quirk, int skills = 5) {
    auto member = std::make_shared<MemberData>();
    member->surName = name;
    member->characterQuirk = quirk;
    member->conspiracy = member->empathy = member->propaganda = member->strength = 1;
    member->literacy = skills - 4;
    return member;
}

void Marry(const MemberRef& a, const MemberRef& b) {
    a->spouse = b;
    b->spouse = a;
}

std::vector<std::string> Order(std::vector<MemberRef> group) {
    LeaderSucessionPlan::RebuildGroup(group);
    std::vector<std::string> names;
    for (const auto& member : group) names.push_back(member->surName);
    return names;
}

TEST(LeaderSucessionPlanTest, QuirkThenSpouseThenQuirkThenSkills) {
    auto plotter = Member("plotter", Quirk::Plotter);
    auto leader = Member("leader", Quirk::Leader);
    auto strong = Member("strong", Quirk::none, 30);
    auto spouse = Member("spouse", Quirk::none, 6);
    Marry(leader, spouse);
    EXPECT_EQ(Order({plotter, leader, strong, spouse}),
              (std::vector<std::string>{"leader", "spouse", "plotter", "strong"}));
}

TEST(LeaderSucessionPlanTest, TiesGoToTheEarlierMember) {
    EXPECT_EQ(Order({Member("a", Quirk::Leader), Member("b", Quirk::Leader)}),
              (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Order({Member("low", Quirk::none, 6), Member("high", Quirk::none, 9),
                     Member("high2", Quirk::none, 9)}),
              (std::vector<std::string>{"high", "high2", "low"}));
}

TEST(LeaderSucessionPlanTest, AllFiveQuirksRankAboveAnySkillSum) {
    EXPECT_EQ(
        Order({Member("skilled", Quirk::none, 40), Member("passionate", Quirk::Passionate, 5),
               Member("mediator", Quirk::Mediator, 5), Member("activist", Quirk::Activist, 5)}),
        (std::vector<std::string>{"mediator", "activist", "passionate", "skilled"}));
}

TEST(LeaderSucessionPlanTest, TheFirstPickNeverFollowsASpouseAndEmptyPlacesAreDropped) {
    auto a = Member("a", Quirk::none, 10);
    auto b = Member("b", Quirk::none, 20);
    auto outsider = Member("outsider", Quirk::none, 50);
    Marry(a, outsider);  // a spouse outside the list is never picked
    std::vector<MemberRef> group{nullptr, a, nullptr, b};
    LeaderSucessionPlan::RebuildGroup(group);
    ASSERT_EQ(group.size(), 2u);
    EXPECT_EQ(group[0], b);
    EXPECT_EQ(group[1], a);
}

}  // namespace
