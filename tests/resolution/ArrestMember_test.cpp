#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ResolutionFixture.h"
#include "base/actions/ActionObject.h"

namespace {

using Status = MemberData::Status;

struct MoraleCase {
    const char* name;
    int arrestedEmpathy;
    std::vector<int> othersEmpathy;
    int deadFormer;
    int loss;
};

void PrintTo(const MoraleCase& c, std::ostream* os) { *os << c.name; }

class ArrestMoraleTest : public ::testing::TestWithParam<MoraleCase>, public ResolutionFixture {};

TEST_P(ArrestMoraleTest,
       AnArrestCostsTheEmpathyBetweenTheArrestedAndTheGroupHeldWithinFiveToTwenty) {
    const MoraleCase& c = GetParam();
    auto arrested = Person("Arrested", true);
    arrested->empathy = c.arrestedEmpathy;
    for (int empathy : c.othersEmpathy) Person("Other", true)->empathy = empathy;
    for (int i = 0; i < c.deadFormer; ++i) {
        controller->removedMember.push_back(std::make_shared<MemberData>());
        controller->removedMember.back()->status = Status::dead;
    }
    // Died in prison is another status; only the plainly dead weigh on the group here.
    controller->removedMember.push_back(std::make_shared<MemberData>());
    controller->removedMember.back()->status = Status::died_in_prison;
    controller->gameSystemData.morale = 60;
    EXPECT_EQ(arrests->ArrestMember(*arrested, 3), c.loss);
    EXPECT_EQ(controller->gameSystemData.morale, 60 - c.loss);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArrestMoraleTest,
    ::testing::Values(MoraleCase{"GroupOfTwoIsTheProduct", 3, {3}, 0, 9},
                      MoraleCase{"GroupOfTwoAtLeastFive", 1, {4}, 0, 5},
                      MoraleCase{"GroupOfTwoDeadFormerMembersAddThree", 2, {2}, 2, 10},
                      MoraleCase{"GroupOfOneIsAtLeastFive", 5, {}, 1, 5},
                      MoraleCase{"GroupOfOneAtMostTwenty", 5, {}, 7, 20},
                      MoraleCase{"GroupOfThreeSharesTheSum", 4, {3, 4}, 0, 14},
                      MoraleCase{"GroupOfThreeHalfRoundsDownToEven", 3, {3, 4}, 0, 10},
                      MoraleCase{"GroupOfThreeHalfRoundsUpToEven", 3, {3, 6}, 0, 14},
                      MoraleCase{"AtMostTwenty", 10, {10}, 0, 20}),
    [](const ::testing::TestParamInfo<MoraleCase>& info) { return std::string(info.param.name); });

class ArrestMemberTest : public ::testing::Test, public ResolutionFixture {};

TEST_F(ArrestMemberTest, AnArrestedMemberIsJailedCountedHalfHotAndOffHisAction) {
    auto player = Person("Player", true);
    player->isPlayerCharacter = true;
    auto member = Person("Member", true);
    auto* action = engine::GameObject::Create("Action")->AddComponent<ActionObject>();
    member->AddMemberToAction(*action);
    ASSERT_EQ(member->GetCurrentActionObject(), action);

    arrests->ArrestMember(*member, 4);
    EXPECT_EQ(member->status, Status::arrested);
    EXPECT_EQ(member->GetHowLongMemberIsArrested(), 4);
    EXPECT_EQ(member->timesCharacterGotArrested, 1);
    EXPECT_EQ(member->GetIndividualHeat(), 25);
    EXPECT_EQ(member->GetCurrentActionObject(), nullptr);
    EXPECT_TRUE(action->involvedMember.empty());

    arrests->ArrestMember(*player, 2);
    EXPECT_EQ(player->status, Status::arrested);
    EXPECT_EQ(player->timesCharacterGotArrested, 0)
        << "the player's count grows when his prison scene ends";
}

TEST_F(ArrestMemberTest, TheDeadAreNotArrestedAndCostNoMorale) {
    for (Status dead : {Status::dead, Status::died_in_prison}) {
        auto member = Person("Gone", true);
        Person("Friend", true)->empathy = 5;
        member->empathy = 5;
        member->status = dead;
        controller->gameSystemData.morale = 40;
        engine::LogCapture cap;
        EXPECT_EQ(arrests->ArrestMember(*member, 3), 0);
        EXPECT_EQ(member->status, dead);
        EXPECT_EQ(member->GetHowLongMemberIsArrested(), 0);
        EXPECT_EQ(controller->gameSystemData.morale, 40);
        EXPECT_TRUE(
            cap.Contains(engine::LogLevel::Warning, "Gone Brandt is dead and cannot be arrested."));
    }
}

TEST_F(ArrestMemberTest, EveryArrestOfTheLivingIsAnnouncedBeforeItTakesHoldAndNoneOfTheDead) {
    auto living = Person("Living", true);
    auto dead = Person("Dead", true);
    dead->status = Status::dead;
    std::vector<std::string> announced;
    engine::SubscriptionId id = ArrestController::MemberArrested.Subscribe([&](MemberData& m) {
        announced.push_back(m.surName + ":" + engine::Enum<Status>::Name(m.status));
    });
    arrests->ArrestMember(*living, 2);
    arrests->ArrestMember(*dead, 2);
    ArrestController::MemberArrested.Unsubscribe(id);
    EXPECT_EQ(announced, (std::vector<std::string>{"Living:active"}));
}

TEST_F(ArrestMemberTest, PrisonTimeCountsDownToZeroAndStaysThere) {
    auto inmate = Person("Inmate", true);
    inmate->SetHowLongMemberIsArrested(2);
    EXPECT_EQ(ArrestController::DecreaseTime(*inmate), 1);
    EXPECT_EQ(ArrestController::DecreaseTime(*inmate), 0);
    EXPECT_EQ(ArrestController::DecreaseTime(*inmate), 0);
    EXPECT_EQ(inmate->GetHowLongMemberIsArrested(), 0);
}

TEST_F(ArrestMemberTest, TheFreeingMissionsNameTheArrestedMembersInGroupOrder) {
    Person("Free", true);
    auto first = Person("First", true);
    first->status = Status::arrested;
    using Key = keys::ActionKey;
    EXPECT_EQ(ArrestController::ArrestedMemberList(),
              std::vector<ArrestController::MemberRef>{first});
    EXPECT_EQ(ArrestController::IsUsable_FreeArrestedMember(Key::FREE_MEMBER_0), first);
    EXPECT_EQ(ArrestController::IsUsable_FreeArrestedMember(Key::FREE_MEMBER_1), nullptr);
    auto second = Person("Second", true);
    second->status = Status::arrested;
    EXPECT_EQ(ArrestController::IsUsable_FreeArrestedMember(Key::FREE_MEMBER_1), second);
    EXPECT_EQ(ArrestController::IsUsable_FreeArrestedMember(Key::FREE_MEMBER_2), nullptr);
    EXPECT_EQ(ArrestController::IsUsable_FreeArrestedMember(Key::FREE_PRISONER), nullptr);
}

TEST_F(ArrestMemberTest, ASupporterAlreadyImprisonedOnlyGetsANewTerm) {
    auto known = Person("Known");
    known->SetIndividualHeat(7);
    arrests->imprisonedPersecuted.push_back(Entry(known));
    EXPECT_TRUE(arrests->IsArrestedSupporter(*known));
    arrests->ArrestSupporter(*known, 6);
    EXPECT_EQ(known->GetHowLongMemberIsArrested(), 6);
    EXPECT_EQ(known->status, Status::active);
    EXPECT_EQ(known->timesCharacterGotArrested, 0);
    EXPECT_EQ(known->GetIndividualHeat(), 7);

    auto stranger = Person("Stranger");
    EXPECT_FALSE(arrests->IsArrestedSupporter(*stranger));
    arrests->ArrestSupporter(*stranger, 5);
    EXPECT_EQ(stranger->status, Status::arrested);
    EXPECT_EQ(stranger->GetHowLongMemberIsArrested(), 5);
    EXPECT_EQ(stranger->timesCharacterGotArrested, 1);
    EXPECT_EQ(stranger->GetIndividualHeat(), 25);
    EXPECT_EQ(arrests->imprisonedPersecuted.size(), 1u);
}

}  // namespace
