/*
 * Tests the rules for day-to-day events from the inside out. ConditionHolds is checked first, on a
 * bare player and week; then FindPossiblePlayerEvents, which narrows a chapter's events to those
 * still in the manager's pool whose condition holds; then RollPlayerEvent, which decides whether
 * one plays and which; and last PlayEventSequence, which also looks at the coming week and loads
 * the scene. The later tests share the manager's state, so the order of the calls inside a test
 * matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "PlayerEventFixture.h"
#include "base/actions/ActionObject.h"
#include "narrative/PlayerEventController.h"

namespace {

using Key = PlayerEventController::PlayerEventKey;
using View = MemberData::PoliticalView;
using JobGroup = MemberData::OccupationCategory;
using Gender = MemberData::Gender;

// The first four fields are needed in every row. The others have defaults, so that a row names
// only what its rule looks at, up to the last field it needs.
struct ConditionCase {
    const char* name;
    Key key;
    int week;
    bool holds;
    // Together the defaults describe a player without a trait the rules ask for: neither left-wing
    // nor Jewish, without a job, cool, and at 40 too old for the church event.
    View view = View::ModerateLiberal;
    bool jewish = false;
    JobGroup job = JobGroup::NONE;
    int heat = 0;
    Gender gender = Gender::female;
    int age = 40;
};

// Without it a failing case would be printed as raw bytes instead of by its name.
void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.name; }

class PlayerEventConditionTest : public ::testing::TestWithParam<ConditionCase> {};

// Most rules are tested on both sides of their bound. With a threshold of 60 the watched event
// starts at half of it and includes the threshold itself: heat 29 fails, 30 and 60 hold, 61 fails.
// Weeks work alike: the journalist fails in week 10 and holds in week 11.
TEST_P(PlayerEventConditionTest, holdsExactlyWithinItsBounds) {
    const ConditionCase& c = GetParam();
    // No run or scene is needed, as the condition depends only on the player, the week and the
    // threshold handed in.
    MemberData player;
    player.politicalView = c.view;
    player.jewish = c.jewish;
    player.occupationCategory = c.job;
    player.individualHeat = c.heat;
    player.gender = c.gender;
    player.SetAge(c.age);
    EXPECT_EQ(PlayerEventController::ConditionHolds(c.key, player, c.week, 60), c.holds);
}

// The heat threshold is 60 throughout.
const ConditionCase kConditions[] = {
    {"WatchedBelowHalfTheThreshold", Key::FEEL_WATCHED, 5, false, View::ModerateLiberal, false,
     JobGroup::NONE, 29},
    {"WatchedAtHalfTheThreshold", Key::FEEL_WATCHED, 5, true, View::ModerateLiberal, false,
     JobGroup::NONE, 30},
    {"WatchedAtTheThreshold", Key::FEEL_WATCHED, 5, true, View::ModerateLiberal, false,
     JobGroup::NONE, 60},
    {"WatchedAboveTheThreshold", Key::FEEL_WATCHED, 5, false, View::ModerateLiberal, false,
     JobGroup::NONE, 61},
    {"AntisemiticNeighbourForAJewishPlayer", Key::ANTISEMITIC_NEIGHBOR, 1, true,
     View::ModerateLiberal, true},
    {"AntisemiticNeighbourNotOtherwise", Key::ANTISEMITIC_NEIGHBOR, 1, false},
    {"AnticommunistNeighbourForAnAnarchist", Key::ANTICOMMUNIST_NEIGHBOR, 1, true, View::Anarchist},
    {"AnticommunistNeighbourNotForASocialDemocrat", Key::ANTICOMMUNIST_NEIGHBOR, 1, false,
     View::SocialDemocrat},
    {"ChristianFriendsForACatholic", Key::DISCUSSION_WITH_CHRISTIAN_FRIENDS, 1, true,
     View::CatholicConservative},
    {"ChristianFriendsNotForAChristianConservative", Key::DISCUSSION_WITH_CHRISTIAN_FRIENDS, 1,
     false, View::ChristianConservative},
    {"FormerSocialDemocratForASocialDemocrat", Key::DISCUSSION_WITH_FORMER_SOCIAL_DEMOCRATE, 1,
     true, View::SocialDemocrat},
    {"AntisemiticBossNeedsAnOffice", Key::ANTISEMITIC_BOSS, 1, false, View::ModerateLiberal, true,
     JobGroup::Worker},
    {"AntisemiticBossInAnOffice", Key::ANTISEMITIC_BOSS, 1, true, View::ModerateLiberal, true,
     JobGroup::WhiteCollar},
    {"AnticommunistBossNotForAnAnarchistClerk", Key::ANTICOMMUNIST_BOSS, 1, false, View::Anarchist,
     false, JobGroup::WhiteCollar},
    {"AnticommunistBossForACommunistClerk", Key::ANTICOMMUNIST_BOSS, 1, true, View::Communist,
     false, JobGroup::WhiteCollar},
    {"JournalistNotInWeekTen", Key::JOURNALIST_HANDLER, 10, false},
    {"JournalistInWeekEleven", Key::JOURNALIST_HANDLER, 11, true},
    {"CampNeighbourNotInWeekOne", Key::NEIGHBOR_CAMP, 1, false},
    {"CampNeighbourInWeekTwo", Key::NEIGHBOR_CAMP, 2, true},
    {"BrokenInWeekNine", Key::BROKEN, 9, true},
    {"BrokenNotInWeekTen", Key::BROKEN, 10, false},
    {"OwensNotInWeekEighteen", Key::OWENS_PERFORMANCE, 18, false},
    {"OwensInWeekNineteen", Key::OWENS_PERFORMANCE, 19, true},
    {"PreventiveMeasureForACommunist", Key::PREVENTIVE_MEASURE, 1, true, View::Communist},
    {"JewishNeighboursInWeekEleven", Key::JEWISH_NEIGHBORS, 11, true},
    {"CompartmentNotInWeekFourteen", Key::ARYAN_COMPARTMENT, 14, false},
    {"CompartmentInWeekFifteen", Key::ARYAN_COMPARTMENT, 15, true},
    {"NewIdentityForAJewishPlayer", Key::NEW_IDENTITY, 1, true, View::ModerateLiberal, true},
    {"NewIdentityNotOtherwise", Key::NEW_IDENTITY, 1, false},
    {"ChurchForAManOfThirtyFour", Key::POLISH_CHURCH, 11, true, View::ModerateLiberal, false,
     JobGroup::NONE, 0, Gender::male, 34},
    {"ChurchNotForAManOfThirtyFive", Key::POLISH_CHURCH, 11, false, View::ModerateLiberal, false,
     JobGroup::NONE, 0, Gender::male, 35},
    {"ChurchNotForAWoman", Key::POLISH_CHURCH, 11, false, View::ModerateLiberal, false,
     JobGroup::NONE, 0, Gender::female, 20},
    {"ChurchNotInWeekTen", Key::POLISH_CHURCH, 10, false, View::ModerateLiberal, false,
     JobGroup::NONE, 0, Gender::male, 20},
    {"WinterReliefInWeekNine", Key::WINTERHILFSWERK, 9, true},
    {"WinterReliefNotInWeekTen", Key::WINTERHILFSWERK, 10, false},
    {"WageCutForAClerk", Key::WAGE_CUT, 1, true, View::ModerateLiberal, false,
     JobGroup::WhiteCollar},
    {"WageCutNotForAnOfficial", Key::WAGE_CUT, 1, false, View::ModerateLiberal, false,
     JobGroup::Official},
    {"RelativesInWeekNine", Key::THE_RELATIVES, 9, true},
    {"RelativesNotInWeekTen", Key::THE_RELATIVES, 10, false},
    {"NeighbourNotInWeekFive", Key::THE_NEIGHBOR, 5, false},
    {"NeighbourInWeekSix", Key::THE_NEIGHBOR, 6, true},
    {"NewsreelNotInWeekEight", Key::WOCHENSCHAU, 8, false},
    {"NewsreelInWeekNine", Key::WOCHENSCHAU, 9, true},
    {"SuicideNotInWeekEleven", Key::SUICIDE, 11, false},
    {"SuicideInWeekTwelve", Key::SUICIDE, 12, true},
    {"LastLineNotInWeekThirteen", Key::LAST_LINE_OF_DEFENSE, 13, false},
    {"LastLineInWeekFourteen", Key::LAST_LINE_OF_DEFENSE, 14, true},
    {"ParisNeverAtTheTurnsEnd", Key::OCCUPIED_PARIS, 15, false},
    {"NoneNeverAtTheTurnsEnd", Key::NONE, 15, false},
};

INSTANTIATE_TEST_SUITE_P(Conditions, PlayerEventConditionTest, ::testing::ValuesIn(kConditions),
                         [](const auto& info) { return std::string(info.param.name); });

using PlayerEventRollTest = PlayerEventFixture;

TEST_F(PlayerEventRollTest, aChaptersCandidatesAreItsPoolsEventsWhoseWeekHasCome) {
    StartRun(Chapter::Chapter2, 9);
    // The full list takes the pool out of the question, so only chapter and condition still
    // choose. WINTERHILFSWERK also holds in week 9 but is missing from the result, because it does
    // not belong to this chapter.
    manager->playerEvents = engine::Enum<Key>::Values();
    EXPECT_EQ(PlayerEventController::FindPossiblePlayerEvents(Chapter::Chapter2),
              (std::vector<Key>{Key::NEIGHBOR_CAMP, Key::BROKEN}));
    // Two weeks later BROKEN is past its last week, 9, and the journalist has reached his first,
    // 11. The comparison is of vectors, so the order of the candidates is checked as well.
    run->week = 11;
    EXPECT_EQ(PlayerEventController::FindPossiblePlayerEvents(Chapter::Chapter2),
              (std::vector<Key>{Key::JOURNALIST_HANDLER, Key::JEWISH_NEIGHBORS}));
    std::erase(manager->playerEvents, Key::JOURNALIST_HANDLER);
    EXPECT_EQ(PlayerEventController::FindPossiblePlayerEvents(Chapter::Chapter2),
              (std::vector<Key>{Key::JEWISH_NEIGHBORS}))
        << "an event already told stays out";
}

TEST_F(PlayerEventRollTest, aJewishPlayerIsGivenANewIdentityWithoutTheRoll) {
    StartRun(Chapter::Chapter2, 3);
    run->Player()->jewish = true;
    // At zero per cent an ordinary event cannot come up, as the next test shows, so a success here
    // proves that the new identity does not depend on the roll.
    manager->playerEventPercentage = 0;
    EXPECT_TRUE(manager->RollPlayerEvent());
    EXPECT_EQ(manager->nextPlayerEvent, Key::NEW_IDENTITY);
}

TEST_F(PlayerEventRollTest, theRollDecidesWhetherAndWhichCandidatePlays) {
    StartRun(Chapter::Chapter2, 3);
    // In week 3 only NEIGHBOR_CAMP, open from week 2, can be offered; the journalist has to wait
    // for week 11. The choice is therefore certain once the roll succeeds.
    manager->playerEvents = {Key::JOURNALIST_HANDLER, Key::NEIGHBOR_CAMP};
    manager->playerEventPercentage = 0;
    EXPECT_FALSE(manager->RollPlayerEvent());
    // A failed roll leaves NONE, so no one can mistake an old event for the next one.
    EXPECT_EQ(manager->nextPlayerEvent, Key::NONE);
    manager->playerEventPercentage = 100;
    EXPECT_TRUE(manager->RollPlayerEvent());
    EXPECT_EQ(manager->nextPlayerEvent, Key::NEIGHBOR_CAMP)
        << "the only candidate whose week has come";
}

TEST_F(PlayerEventRollTest, nothingPlaysPastTheChaptersCountAboveTheHeatThresholdOrSwitchedOff) {
    StartRun(Chapter::Chapter2, 3);
    // With the roll bound to succeed, each refusal below must come from the one rule the test has
    // just broken.
    manager->playerEventPercentage = 100;
    manager->shownPlayerevents = 1;
    EXPECT_FALSE(manager->RollPlayerEvent()) << "one event a chapter";
    // Takes the count back to zero, so that the heat alone decides the next roll.
    manager->ResetPlayerEventCount();
    run->Player()->individualHeat = run->HeatThresholdIndividual + 1;
    EXPECT_FALSE(manager->RollPlayerEvent()) << "too hot to be left alone for a day";
    // The threshold itself is still allowed; only heat above it rules an event out.
    run->Player()->individualHeat = run->HeatThresholdIndividual;
    EXPECT_TRUE(manager->RollPlayerEvent());
    run->debugMode.disablePlayerEvents = true;
    EXPECT_FALSE(manager->RollPlayerEvent());
    // The roll before had succeeded and left an event behind. The refusal has to clear it, not
    // merely return false.
    EXPECT_EQ(manager->nextPlayerEvent, Key::NONE);
}

TEST_F(PlayerEventRollTest, aWeekWithAHistoricSceneOrASpecialMissionAfterItGoesStraightOn) {
    // The row after week 4 of chapter 1 names the fire of the parliament.
    StartRun(Chapter::Chapter1, 4);
    // Gives the player an event for this chapter, ANTICOMMUNIST_NEIGHBOR, so that the sequence is
    // not refused just for want of a candidate.
    run->Player()->politicalView = MemberData::PoliticalView::Communist;
    manager->playerEventPercentage = 100;
    EXPECT_FALSE(PlayerEventManager::PlayEventSequence());
    // A refused sequence does not use up the chapter's one event, so it can still play in another
    // week.
    EXPECT_EQ(manager->shownPlayerevents, 0);

    // The week after this one has no historic scene, which leaves the party as the only thing in
    // the way.
    run->week = 3;
    ActionObject* party = ActionObject::Create(keys::ActionKey::HAVE_A_PARTY);
    ASSERT_TRUE(party->Initialise(keys::ActionKey::HAVE_A_PARTY));
    EXPECT_FALSE(PlayerEventManager::PlayEventSequence());
    // Removed at once, since no frame passes before the next call, which would otherwise still
    // find the mission.
    engine::DestroyImmediate(&party->gameObject());

    // Nothing but the party has changed since the refusal, so it alone had held the event back.
    ASSERT_TRUE(PlayerEventManager::PlayEventSequence());
    EXPECT_EQ(manager->shownPlayerevents, 1);
    EXPECT_EQ(manager->nextPlayerEvent, Key::ANTICOMMUNIST_NEIGHBOR);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Info, "Showing 1.Playerevent ANTICOMMUNIST_NEIGHBOR"));
    // The sequence only asks for the scene; it takes some frames until it is the active one.
    EXPECT_TRUE(Reach("PlayerDayToDay"));
    // The count is now 1, so a second sequence in the same chapter is refused although the roll
    // would succeed.
    EXPECT_FALSE(PlayerEventManager::PlayEventSequence()) << "the chapter had its event";
}

}  // namespace
