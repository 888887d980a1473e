/*
 * Puts RunInvariants to the test on a small hand-built run. BeginWeek and EndWeek bracket a week
 * and compare its start with its end, while CheckState looks at a single moment and needs no week
 * begun. Both return their findings as sentences, an empty list meaning that all rules hold. Most
 * of the tests break a rule on purpose and look for the sentence that names it, so a change to the
 * wording has to be made here too.
 */
#include "support/RunInvariants.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/actions/ActionObject.h"
#include "engine/core/GameObject.h"
#include "game/DataController.h"
#include "resolution/ArrestController.h"
#include "support/TestWorld.h"

namespace {

using Item = ItemData::ItemKey;

// A run with two members and some paper, checked week by week.
class RunInvariantsTest : public ::testing::Test {
protected:
    TestWorld world;
    // Points to the controller that world adds; the fixture does not delete it.
    DataController* run = nullptr;
    std::vector<std::shared_ptr<MemberData>> members;

    void SetUp() override {
        run = world.AddController();
        // The step comes before the clearing, so anything the controller fills in while starting
        // is emptied as well and the counts below begin from nothing.
        world.driver.Step();
        run->allMemberData.clear();
        run->groupInventory.Clear();
        run->excessInventory.Clear();
        // The stack sizes are set up before the first item is added to an inventory.
        for (Item key : {Item::PAPER, Item::MONEY}) {
            ItemData row;
            row.itemKey = key;
            row.maxStack = 100;
            StackInventory::InitialiseStackSize(row);
        }
        run->groupInventory.Add(Item::PAPER, 5);
        run->gameSystemData.morale = 50;
        run->week = 3;
        // The members get the IDs 1 and 2 and read as "Member 1" and "Member 2" in the failures,
        // while their indices in the list are 0 and 1.
        for (int id = 1; id <= 2; ++id) {
            auto member = std::make_shared<MemberData>();
            member->charID = id;
            member->surName = "Member";
            member->lastName = std::to_string(id);
            members.push_back(member);
            run->allMemberData.push_back(member);
        }
    }

    // Hangs the action below the run's own object. The key is the same for every action made here,
    // and it is what the sentence about the stranger starts with.
    ActionObject& Action(const std::string& name) {
        auto* action =
            engine::GameObject::Create(name, &run->gameObject())->AddComponent<ActionObject>();
        action->actionKey = keys::ActionKey::WRITE_FLYER;
        return *action;
    }

    // Looks for a part of a sentence in any of the failures, so other findings in the same list do
    // not disturb a test.
    static bool Names(const std::vector<std::string>& failures, const std::string& part) {
        for (const std::string& failure : failures)
            if (failure.find(part) != std::string::npos) return true;
        return false;
    }
    static std::string Joined(const std::vector<std::string>& failures) {
        std::string text;
        for (const std::string& failure : failures) text += failure + "\n";
        return text;
    }
};

TEST_F(RunInvariantsTest, aWeekWhoseItemChangesWereAllToldBalancesAndAMoveIsNoChange) {
    RunInvariants invariants(7);
    ActionObject& action = Action("Packed");
    // Packed before the week begins, so the week starts with 7 paper: 5 in the group's store and 2
    // with the action. Spending 1 leaves 6, and the refund only moves the 2 back, so the total
    // stays 6.
    action.missionInventory.Add(Item::PAPER, 2);
    invariants.BeginWeek(*run);
    run->ChangeSpecificItemData(Item::MONEY, 30, false, false,
                                RunState::supporterChangeReason::NONE);
    run->ChangeSpecificItemData(Item::PAPER, -1, false, false,
                                RunState::supporterChangeReason::NONE);
    action.RefundMissionInventory();
    // EndWeek expects the counter to have moved on, unless its second argument is true.
    ++run->week;
    const std::vector<std::string> failures = invariants.EndWeek(*run, false);
    EXPECT_TRUE(failures.empty()) << Joined(failures);
    EXPECT_EQ(RunInvariants::Totals(*run)[Item::PAPER], 6);
    EXPECT_EQ(invariants.Told().at(Item::MONEY), 30);
}

TEST_F(RunInvariantsTest, itemsThatVanishUntoldAreNamedWithTheWeekAndTheSeed) {
    RunInvariants invariants(7);
    invariants.BeginWeek(*run);
    // Taken straight from the store instead of through ChangeSpecificItemData, so nobody tells the
    // checker. It sees 5 turn into 3 with a told change of 0.
    run->groupInventory.Remove(2, Item::PAPER);
    ++run->week;
    const std::vector<std::string> failures = invariants.EndWeek(*run, false);
    ASSERT_EQ(failures.size(), 1u) << Joined(failures);
    EXPECT_EQ(failures[0], "week 4, seed 7: PAPER went from 5 to 3 but the week made or spent 0");
}

TEST_F(RunInvariantsTest, aMemberInTwoActionsOrBusyWithNoLiveActionIsNamed) {
    RunInvariants invariants(11);
    ActionObject& first = Action("First");
    ActionObject& second = Action("Second");
    first.involvedMember.push_back(members[0]);
    second.involvedMember.push_back(members[0]);
    // Member 2 has an action key although no action lists them, the reverse of member 1, whom two
    // actions list.
    members[1]->currentActionKey = keys::ActionKey::BUY_PAPER;
    const std::vector<std::string> failures = invariants.CheckState(*run);
    EXPECT_TRUE(Names(failures, "week 3, seed 11: member 1 is in 2 actions")) << Joined(failures);
    EXPECT_TRUE(Names(failures, "member 2 (Member 2) is busy with BUY_PAPER but on no live action"))
        << Joined(failures);
}

TEST_F(RunInvariantsTest, anActionsMemberOutsideTheGroupAndAPersonListedTwiceAreNamed) {
    RunInvariants invariants(13);
    auto stranger = std::make_shared<MemberData>();
    // The last name stays empty, which is why the expected sentence has two spaces between
    // "Stranger" and "(9)".
    stranger->charID = 9;
    stranger->surName = "Stranger";
    Action("Outing").involvedMember.push_back(stranger);
    run->namedSupporters.push_back(members[1]);
    run->removedMember.push_back(members[0]);
    auto* arrests = run->gameObject().AddComponent<ArrestController>();
    // Each list gets an object of its own with the same ID, so the double entry can be found only
    // by comparing IDs, not pointers.
    for (auto* list : {&arrests->imprisonedPersecuted, &arrests->missingPersecuted}) {
        auto entry = std::make_shared<PersecutedData>();
        entry->charID = 9;
        list->push_back(entry);
    }
    const std::vector<std::string> failures = invariants.CheckState(*run);
    EXPECT_TRUE(Names(failures, "WRITE_FLYER holds Stranger  (9), who is not in the group"))
        << Joined(failures);
    EXPECT_TRUE(Names(failures, "Member 2 (2) is in the group and in the named supporters"))
        << Joined(failures);
    EXPECT_TRUE(Names(failures, "Member 1 (1) is in the group and in the former members"))
        << Joined(failures);
    EXPECT_TRUE(Names(failures, "persecuted person 9 is in lists 0 and 4")) << Joined(failures);
}

TEST_F(RunInvariantsTest, valuesOutOfTheirBoundsAndAWeekCounterThatStoodStillAreNamed) {
    RunInvariants invariants(5);
    invariants.BeginWeek(*run);
    // One above the limit, worked out from MaxMorale so that the test holds when the limit
    // changes.
    run->gameSystemData.morale = run->MaxMorale() + 1;
    members[0]->energy = -3;
    members[1]->status = MemberData::Status::dead;
    // The week was not counted on before this call, which gives the finding "from 3 to 3".
    std::vector<std::string> failures = invariants.EndWeek(*run, false);
    EXPECT_TRUE(Names(failures, "morale is " + std::to_string(run->MaxMorale() + 1)))
        << Joined(failures);
    EXPECT_TRUE(Names(failures, "member 1 (Member 1) energy is -3, outside 0..100"))
        << Joined(failures);
    EXPECT_TRUE(Names(failures, "member 2 (Member 2) is dead and still in the group"))
        << Joined(failures);
    EXPECT_TRUE(Names(failures, "the week counter went from 3 to 3")) << Joined(failures);
    failures = invariants.EndWeek(*run, true);
    EXPECT_FALSE(Names(failures, "the week counter")) << "a chapter's end need not count on";
    // A run that ends in the week a member died keeps them queued to leave.
    run->membersToRemoveThisTurn.push_back(members[1]);
    // The dead member is still in the group, but being queued to leave is enough to lift that
    // finding.
    failures = invariants.EndWeek(*run, true);
    EXPECT_FALSE(Names(failures, "is dead")) << Joined(failures);
}

}  // namespace
