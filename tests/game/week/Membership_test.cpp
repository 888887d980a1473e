/*
 * Checks how people move between the controller's lists: candidates, group, named supporters,
 * removal queue and removed members. Candidates enter at the front of a list of three and leave by
 * being hired, by timing out or by being pushed out, and the last two make them named supporters.
 * Members leave directly or through the queue, and when the player goes, the lead passes to
 * someone able to act. The lists share ownership of the people, so several tests also check that
 * nobody is lost, doubled or freed on the way.
 */
#include "WeekFixture.h"
#include "base/GlobalEvent.h"
#include "base/actions/ActionObject.h"
#include "game/ChapterStartSets.h"
#include "game/DataController.h"
#include "members/CharacterGeneratorSVG.h"

namespace {

using Status = MemberData::Status;

class MembershipTest : public WeekFixture {
protected:
    // Adds a person under the normal spouse check and expects success. The returned pointer is a
    // second reference, so a test that needs the list to be the sole owner must drop it.
    std::shared_ptr<MemberData> Candidate(const std::string& first, int id) {
        auto person = Person(first, "Keller", id);
        EXPECT_TRUE(controller->AddCandidate(person, false));
        return person;
    }
};

TEST_F(MembershipTest, CandidatesKeepToThreeAndTheOldestBecomesANamedSupporter) {
    auto a = Candidate("Anna", 10);
    auto b = Candidate("Bruno", 11);
    auto c = Candidate("Carl", 12);
    auto d = Candidate("Dora", 13);
    // Newest first: after four additions Dora leads, and Anna at the far end has been pushed out.
    EXPECT_EQ(controller->memberCandidates, (std::vector<std::shared_ptr<MemberData>>{d, c, b}));
    EXPECT_EQ(controller->namedSupporters, std::vector<std::shared_ptr<MemberData>>{a});
}

// The list holds the only reference to each waiting candidate, as after a member search: the
// one pushed out must still be whole when it becomes a named supporter (the sanitizer build
// catches a read of a freed person).
TEST_F(MembershipTest, APersonPushedOutOfAFullListOnlyTheListHeldBecomesANamedSupporterWhole) {
    // The returned pointers are dropped on purpose, which leaves the list as the only owner.
    for (int i = 0; i < 3; ++i) Candidate("Wait" + std::to_string(i), 10 + i);
    Candidate("Dora", 13);
    ASSERT_EQ(controller->namedSupporters.size(), 1u);
    EXPECT_EQ(controller->namedSupporters[0]->fullName(), "Wait0 Keller");
    // A count of 1 shows that the supporters' list has taken over the person and no other list
    // still holds her.
    EXPECT_EQ(controller->namedSupporters[0].use_count(), 1);
    EXPECT_EQ(controller->memberCandidates.size(), 3u);
}

TEST_F(MembershipTest, EmptyEntriesInAFullListAreDroppedInsteadOfStoppingTheNextCandidate) {
    controller->memberCandidates = {Person("Anna", "Keller", 10), nullptr, nullptr};
    // Makes four entries, one more than the list keeps, with Anna as the only real person. Bruno's
    // arrival makes five, and the two that have to go must be empty ones: the supporters' list
    // stays empty, so Anna wasn't pushed out.
    controller->memberCandidates.push_back(nullptr);
    Candidate("Bruno", 11);
    EXPECT_EQ(controller->memberCandidates.size(), 3u);
    EXPECT_EQ(controller->memberCandidates[0]->surName, "Bruno");
    EXPECT_TRUE(controller->namedSupporters.empty());
}

// With weeksBusy at 2, the first two calls leave Anna in the list and the third moves her to the
// named supporters.
TEST_F(MembershipTest, ACandidateStaysForItsWeeksAndOneMoreWeekEnd) {
    auto a = Candidate("Anna", 10);
    EXPECT_EQ(a->weeksBusy, 2);
    for (int weekEnd = 1; weekEnd <= 2; ++weekEnd) {
        controller->RemoveTimedOutPotentialMember();
        EXPECT_EQ(controller->memberCandidates.size(), 1u) << weekEnd;
    }
    controller->RemoveTimedOutPotentialMember();
    EXPECT_TRUE(controller->memberCandidates.empty());
    EXPECT_EQ(controller->namedSupporters, std::vector<std::shared_ptr<MemberData>>{a});
}

// The second argument of AddCandidate waives the spouse check: Emil's wife is refused with false
// and accepted with true. The second half puts Gerda among the supporters beforehand, so that
// neither listing her husband nor hiring him may add her again.
TEST_F(MembershipTest, SpousesOfMembersAreRefusedUnlessTheCheckIsWaivedAndNeverListedTwice) {
    auto spouse = Person("Else", "Hahn", 20);
    controller->allMemberData[1]->spouse = spouse;
    EXPECT_FALSE(controller->AddCandidate(spouse, false));
    EXPECT_TRUE(controller->AddCandidate(spouse, true));

    auto married = Person("Franz", "Vogel", 21);
    auto wife = Person("Gerda", "Vogel", 22);
    married->spouse = wife;
    controller->namedSupporters.push_back(wife);
    controller->AddCandidate(married, false);
    EXPECT_EQ(
        std::count(controller->namedSupporters.begin(), controller->namedSupporters.end(), wife),
        1);
    // Index 0 is Franz, because the latest candidate stands at the front.
    ASSERT_TRUE(controller->HireNewMember(0));
    EXPECT_EQ(
        std::count(controller->namedSupporters.begin(), controller->namedSupporters.end(), wife),
        1);
}

TEST_F(MembershipTest, HiringIntoAFullGroupKeepsEveryCandidate) {
    // Paula and Emil already fill a group of two, so the hire fails before any candidate is taken
    // off the list.
    controller->maxMember = 2;
    Candidate("Anna", 10);
    Candidate("Bruno", 11);
    Candidate("Carl", 12);
    EXPECT_FALSE(controller->HireNewMember(0));
    EXPECT_TRUE(log.Contains("Group full"));
    EXPECT_EQ(controller->memberCandidates.size(), 3u);
}

// The two ways out treat the player differently: the queue refuses him with a warning, while
// RemoveMemberFromGroup takes him out and names a successor at once.
TEST_F(MembershipTest, QueuingThePlayerIsRefusedButRemovingHimHandsTheLeadToTheSuccession) {
    controller->AddMemberToBeRemovedThisTurn(player);
    EXPECT_TRUE(controller->membersToRemoveThisTurn.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "tried to remove player character"));
    auto third = Person("Ilse", "Roth", 3);
    // Ilse stands behind Emil in the list, so her taking the lead shows that the quirk counts for
    // more than the order. The new leader also moves to index 0, where the player is expected.
    third->characterQuirk = keys::QuirkKey::Leader;
    controller->allMemberData.push_back(third);
    controller->RemoveMemberFromGroup(player);
    ASSERT_EQ(controller->GroupSize(), 2);
    EXPECT_EQ(controller->allMemberData[0], third);
    EXPECT_TRUE(third->isPlayerCharacter);
    EXPECT_FALSE(player->isPlayerCharacter);
    EXPECT_EQ(controller->removedMember, std::vector<std::shared_ptr<MemberData>>{player});
}

// The plan would pick the born leader; he is in prison, so the one who can act leads.
TEST_F(MembershipTest, SuccessionPassesOverThoseWhoCannotLead) {
    auto jailed = Person("Ilse", "Roth", 3);
    jailed->characterQuirk = keys::QuirkKey::Leader;
    jailed->status = Status::arrested;
    controller->allMemberData.push_back(jailed);
    player->status = Status::dead;
    // Written straight into the queue, since AddMemberToBeRemovedThisTurn turns the player away in
    // the test above.
    controller->membersToRemoveThisTurn.push_back(player);
    controller->RemoveAllMemberOnRemovalList();
    EXPECT_EQ(controller->allMemberData[0]->surName, "Emil");
    EXPECT_TRUE(controller->allMemberData[0]->isPlayerCharacter);
    EXPECT_FALSE(jailed->isPlayerCharacter);
}

// Someone who died in prison waits in the removal queue with the others; the lead never
// passes to such a person.
TEST_F(MembershipTest, APersonWhoDiedInPrisonIsNeverTheNextLeader) {
    auto emil = controller->allMemberData[1];
    emil->characterQuirk = keys::QuirkKey::Leader;
    emil->Die(true);
    auto third = Person("Ilse", "Roth", 3);
    controller->allMemberData.push_back(third);
    // Emil is dead but still in the group at this point, and his Leader quirk would favour him.
    // The lead must go to Ilse all the same, and only the queue run below takes Emil out.
    controller->RemoveMemberFromGroup(player);
    EXPECT_EQ(controller->allMemberData[0], third);
    EXPECT_TRUE(third->isPlayerCharacter);
    controller->RemoveAllMemberOnRemovalList();
    EXPECT_EQ(controller->allMemberData, std::vector<std::shared_ptr<MemberData>>{third});
}

// A removal can set off another (here a listener of member changes queues a second person
// while the queue is walked): both go, once each.
TEST_F(MembershipTest, RemovalsQueuedWhileTheQueueIsWalkedAreAppliedOnce) {
    auto emil = controller->allMemberData[1];
    auto third = Person("Ilse", "Roth", 3);
    controller->allMemberData.push_back(third);
    // Starts as true so that the listener ignores the changes made while the test is being set up.
    // It is cleared just before the removal and set again before the listener queues anyone, so
    // that changes caused by the queuing itself don't start another round.
    bool queued = true;
    GlobalEvent::Member_ValueChanged.Subscribe([&](MemberData&) {
        if (queued) return;
        queued = true;
        controller->AddMemberToBeRemovedThisTurn(third);
        // Emil is the one being removed when this runs, so queuing him again tests that he isn't
        // taken out twice.
        controller->AddMemberToBeRemovedThisTurn(emil);
    });
    auto* action = engine::GameObject::Create("Outing")->AddComponent<ActionObject>();
    action->minMember = 0;
    emil->AddMemberToAction(*action);
    queued = false;
    controller->AddMemberToBeRemovedThisTurn(emil);
    controller->RemoveAllMemberOnRemovalList();
    EXPECT_EQ(controller->allMemberData, std::vector<std::shared_ptr<MemberData>>{player});
    // Only the listener queues Ilse, so a count of two shows both that it ran and that nobody was
    // recorded twice.
    EXPECT_EQ(controller->removedMember.size(), 2u);
    EXPECT_TRUE(controller->membersToRemoveThisTurn.empty());
}

TEST_F(MembershipTest, RemovingAStrangerOrQueuingSomeoneTwiceChangesNothing) {
    auto emil = controller->allMemberData[1];
    auto stranger = Person("Otto", "Lenz", 9);
    // A copy, not a reference, so that it can show whether the removal touched the list.
    const auto group = controller->allMemberData;
    controller->RemoveMemberFromGroup(stranger);
    EXPECT_EQ(controller->allMemberData, group);
    EXPECT_TRUE(controller->removedMember.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Otto Lenz is not in the group"));

    controller->AddMemberToBeRemovedThisTurn(emil);
    controller->AddMemberToBeRemovedThisTurn(emil);
    EXPECT_EQ(controller->membersToRemoveThisTurn.size(), 1u);
    controller->RemoveAllMemberOnRemovalList();
    EXPECT_EQ(controller->removedMember, std::vector<std::shared_ptr<MemberData>>{emil});
}

// Gives the controller a generator with very small name pools. The only first name is the player's
// own, so each draw meets a taken name until a test widens the pools.
class GeneratedCandidatesTest : public MembershipTest {
protected:
    CharacterGeneratorSVG* generator = nullptr;
    void SetUp() override {
        MembershipTest::SetUp();
        generator = controller->gameObject().AddComponent<CharacterGeneratorSVG>();
        generator->surnames_male = {"Paula"};
        generator->surnames_female = {"Paula"};
        generator->lastnames = {"Brandt"};
        generator->occupations = {MemberData::Occupation::Worker};
        controller->charGen = engine::Ref<CharacterGeneratorSVG>(generator);
    }
};

// The overload with a number draws that many people itself. With no free first name it has to stop
// with a warning rather than keep drawing.
TEST_F(GeneratedCandidatesTest, CandidateDrawingGivesUpWhenEveryFirstNameIsTaken) {
    controller->AddCandidate(2);
    EXPECT_TRUE(controller->memberCandidates.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "first names ran out"));
}

TEST_F(GeneratedCandidatesTest, TwoMemberSearchesInARowPushTheFirstSearchsPeopleOutWhole) {
    // Seven first names, none used by Paula or Emil, leave enough for two searches of three in a
    // row.
    generator->surnames_male = {"Anna", "Bruno", "Carl", "Dora", "Erna", "Fritz", "Gisela"};
    generator->surnames_female = generator->surnames_male;
    controller->AddCandidate(3);
    ASSERT_EQ(controller->memberCandidates.size(), 3u);
    // Keeps names instead of shared pointers, so that this list doesn't keep the first three alive
    // and hide a person lost on the way out.
    std::vector<std::string> first;
    for (const auto& person : controller->memberCandidates) first.push_back(person->fullName());
    controller->AddCandidate(3);
    ASSERT_EQ(controller->memberCandidates.size(), 3u);
    std::vector<std::string> pushedOut;
    for (const auto& person : controller->namedSupporters)
        if (std::find(first.begin(), first.end(), person->fullName()) != first.end())
            pushedOut.push_back(person->fullName());
    // The second search may draw a pushed-out person again; whoever left the list is whole.
    EXPECT_FALSE(pushedOut.empty());
    // Compares pointers, so nobody may be candidate and named supporter at the same time.
    for (const auto& person : controller->memberCandidates)
        EXPECT_EQ(std::count(controller->namedSupporters.begin(), controller->namedSupporters.end(),
                             person),
                  0);
}

// The target of four can't be met: no candidate can be drawn, the hire is refused, and the filling
// has to end there with the group still at two.
TEST_F(GeneratedCandidatesTest, FillingTheGroupStopsWhenAHireIsRefused) {
    ChapterStartSets::FillUpGroup(4);
    EXPECT_EQ(controller->GroupSize(), 2);
}

// This fixture sets up no generator, so both candidates must come from the five supporters, who
// carry the ids 30 to 34.
TEST_F(MembershipTest, NamedSupportersFillTheCandidatesAtARandomOffsetWithoutGenerating) {
    for (int i = 0; i < 5; ++i)
        controller->namedSupporters.push_back(Person("S" + std::to_string(i), "Lange", 30 + i));
    controller->AddCandidate(2);
    ASSERT_EQ(controller->memberCandidates.size(), 2u);
    // The first one taken has been pushed back to index 1 by the second. If the draw starts at id
    // 31, the list reads 32, 31, so index 0 holds the next id up.
    int first = controller->memberCandidates[1]->charID;
    EXPECT_EQ(controller->memberCandidates[0]->charID, first + 1);
    // Five less two: the chosen supporters are moved, not copied.
    EXPECT_EQ(controller->namedSupporters.size(), 3u);
}

// One member is given, so only the first token is filled and the second stays as written. The
// doubled backslash puts a backslash and an n into the text, and the replacement turns the pair
// into a real line break.
TEST_F(MembershipTest, MemberTokensAreReplacedOnlyForTheGivenMembers) {
    std::string text = DataController::ReplaceMemberTextTokens(
        "{memberOnes_full_name} and {memberTwos_full_name}\\n",
        std::vector<std::shared_ptr<MemberData>>{player});
    EXPECT_EQ(text, "Paula Brandt and {memberTwos_full_name}\n");
}

}  // namespace
