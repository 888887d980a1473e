/*
 * Checks the rules that turn a mission into numbers for an event script and the script's answer
 * back into consequences. The controller works out a chance for each reaction and rolls it twice,
 * hands members, chances and rolls to the story, and later reads a verdict and consequences from
 * it. Those consequences are texts that MissionLeaderResult resolves to a member and a result and
 * then applies to the group. Most rules are tables of named cases run by one test body. Random
 * draws are scripted where rolls matter, and the captured log shows which inputs were refused or
 * replaced.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "EventFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "narrative/NarrativeVariables.h"
#include "resolution/MissionLeaderResult.h"
#include "resolution/MissionOutcome.h"

namespace {

using engine::LogLevel;
using Reaction = keys::DisruptionChoice;
using Result = keys::DisruptionResult;
using Item = ItemData::ItemKey;
using Status = MemberData::Status;

// Keeps the fixture's controller alive, with the mission already assigned. Members must be added
// through OnMission, since it makes the first one the player and copies the group to the event.
class MissionEventTest : public ::testing::Test, public EventFixture {
protected:
    engine::LogCapture log;

    // Asks for the reactions in the order of Reactions(), so a position here means the same
    // reaction as in the expected arrays, and rounds as the script's numbers are rounded.
    std::array<int, 6> Chances(const MemberData& player) {
        std::array<int, 6> chances{};
        for (size_t i = 0; i < chances.size(); ++i)
            chances[i] = MissionEventController::ChanceAsInt(
                event->CalculateChance(player, MissionEventController::Reactions()[i]));
        return chances;
    }

    // Two pistols (one of them required) and two leaflets, each with an effect the action
    // counts: the pistols help to get away and to threaten, the leaflets to convince.
    void PackItems() {
        AddItem(Item::PISTOL, ItemData::Type::WEAPON, {12, 0, 0, 8});
        Effect(Item::PISTOL, keys::ItemModifier::SUCCESS, 1);
        Effect(Item::PISTOL, keys::ItemModifier::SAVINGTHROW, 1);
        Effect(Item::LEAFLETS, keys::ItemModifier::SUCCESS, 0.5f);
        // Needing one of the two pistols that are packed leaves one beyond the requirement.
        row->requiredItems = {{Item::PISTOL, 1}};
        action->missionInventory.Add(Item::PISTOL, 2);
        action->missionInventory.Add(Item::LEAFLETS, 2);
    }
};

// One set of player skills with the mission's handicap. A handicap of 100 leaves the chance as the
// skill gives it, and a smaller one raises it.
struct ChanceCase {
    const char* name;
    int conspiracy, empathy, propaganda, strength;
    bool injured;
    int handicap;
    bool items;
    // FLEE, HIDE, ENFORCE, CONVINCE, BRIBE, THREATEN
    std::array<int, 6> expected;
    bool warns;
};

// GoogleTest finds this by argument lookup and prints the case's name in a failure message instead
// of its raw bytes.
void PrintTo(const ChanceCase& c, std::ostream* os) { *os << c.name; }

class ChanceTest : public MissionEventTest, public ::testing::WithParamInterface<ChanceCase> {};

TEST_P(ChanceTest, thePlayersSkillsTheHandicapAndThePackedItemsGiveEachReactionsChance) {
    const ChanceCase& c = GetParam();
    auto player = OnMission("Lotte", 1);
    player->conspiracy = c.conspiracy;
    player->empathy = c.empathy;
    player->propaganda = c.propaganda;
    player->strength = c.strength;
    // Comes after the skills are set, so that the wound acts on the values of the case.
    if (c.injured) player->Injure(2);
    // Must be the record that the fixture's mission difficulty selects, or the handicap of the
    // case would have no effect.
    calculator->difficulties[1].handycapSuccess = c.handicap;
    if (c.items) PackItems();
    // Drops anything logged during the setup, so the count below belongs to the chance calculation
    // alone.
    log.Clear();
    EXPECT_EQ(Chances(*player), c.expected);
    // Only whether there was a warning matters, because the six reactions may each report the same
    // bad handicap.
    EXPECT_EQ(log.Count(LogLevel::Warning) > 0, c.warns);
}

// Without items the expected values fit 100 * (1 - (2/3)^skill) * 100 / handicap: skill 1 gives
// 33.3, skill 2 gives 55.6, skill 3 gives 70.4, skill 5 gives 86.8 and skill 10 gives 98.3. A
// handicap of 50 makes 66.7 of 33.3, hence 67. An injury turns skill 6 into 3 and so gives 70,
// while skill 1 is not pushed below 33. FLEE and HIDE read conspiracy, ENFORCE and CONVINCE
// propaganda, BRIBE empathy and THREATEN strength. A handicap of zero or less is replaced by 100.
INSTANTIATE_TEST_SUITE_P(Reactions, ChanceTest,
                         ::testing::Values(ChanceCase{"ConspiracyThreeOnHandicap100",
                                                      3,
                                                      1,
                                                      1,
                                                      1,
                                                      false,
                                                      100,
                                                      false,
                                                      {70, 70, 33, 33, 33, 33},
                                                      false},
                                           ChanceCase{"LowestSkillEverywhere",
                                                      1,
                                                      1,
                                                      1,
                                                      1,
                                                      false,
                                                      100,
                                                      false,
                                                      {33, 33, 33, 33, 33, 33},
                                                      false},
                                           ChanceCase{"EachReactionReadsItsOwnSkill",
                                                      1,
                                                      5,
                                                      2,
                                                      10,
                                                      false,
                                                      100,
                                                      false,
                                                      {33, 33, 56, 56, 87, 98},
                                                      false},
                                           ChanceCase{"AnInjuryHalvesTheCurrentSkill",
                                                      6,
                                                      1,
                                                      6,
                                                      1,
                                                      true,
                                                      100,
                                                      false,
                                                      {70, 70, 70, 70, 33, 33},
                                                      false},
                                           ChanceCase{"HalfTheHandicapDoublesTheChance",
                                                      1,
                                                      1,
                                                      1,
                                                      1,
                                                      false,
                                                      50,
                                                      false,
                                                      {67, 67, 67, 67, 67, 67},
                                                      false},
                                           ChanceCase{"ItemsHelpTheReactionsTheyAreMadeFor",
                                                      1,
                                                      1,
                                                      1,
                                                      1,
                                                      false,
                                                      100,
                                                      true,
                                                      {41, 41, 41, 53, 33, 57},
                                                      false},
                                           ChanceCase{"AHandicapOfZeroDividesByTheDefault",
                                                      3,
                                                      1,
                                                      1,
                                                      1,
                                                      false,
                                                      0,
                                                      false,
                                                      {70, 70, 33, 33, 33, 33},
                                                      true},
                                           ChanceCase{"ANegativeHandicapDividesByTheDefault",
                                                      1,
                                                      1,
                                                      1,
                                                      1,
                                                      false,
                                                      -20,
                                                      false,
                                                      {33, 33, 33, 33, 33, 33},
                                                      true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MissionEventTest, aDifficultyOutsideTheRecordsUsesTheNearestRecordWithAWarning) {
    auto player = OnMission("Lotte", 1);
    // The end records get different handicaps so the result tells which one was used: with skill 1
    // the last gives 33.3 * 100 / 50 = 66.7, the first 33.3 * 100 / 200 = 16.7.
    calculator->difficulties.back().handycapSuccess = 50;
    calculator->difficulties.front().handycapSuccess = 200;
    row->difficulty = 99;
    EXPECT_EQ(Chances(*player)[0], 67);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "is outside"));
    // Not a number compares false with any bound, so it needs handling of its own; it lands on the
    // first record.
    row->difficulty = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Chances(*player)[0], 17);
}

TEST_F(MissionEventTest, aChanceBecomesTheNearestWholeNumberAndNoNumberBecomesZero) {
    struct Case {
        float chance;
        int expected;
        bool warns;
    };
    // Halves go to the even neighbour, so 70.5 becomes 70 but 71.5 becomes 72. Negative chances
    // stay negative, and a huge finite one is cut to 1000000 without a warning. Only values that
    // are no finite number become 0, with exactly one warning each.
    const Case cases[] = {{70.5f, 70, false},
                          {71.5f, 72, false},
                          {33.3f, 33, false},
                          {-4.6f, -5, false},
                          {1.0e30f, 1000000, false},
                          {std::numeric_limits<float>::quiet_NaN(), 0, true},
                          {std::numeric_limits<float>::infinity(), 0, true},
                          {-std::numeric_limits<float>::infinity(), 0, true}};
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_EQ(MissionEventController::ChanceAsInt(c.chance), c.expected) << c.chance;
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warns ? 1u : 0u) << c.chance;
    }
}

TEST_F(MissionEventTest, twoSuccessesAreRolledPerReactionAgainstItsChance) {
    OnMission("Lotte", 3);
    // Every skill is 3, so every reaction has a chance of 70.37; a draw at most that succeeds.
    engine::Random::Script(
        {0.70, 0.71, 0.0, 0.999, 0.7036, 0.7038, 0.2, 0.9, 0.5, 0.5, 0.999, 0.0});
    // Consumes the twelve scripted draws two at a time, first and second roll of one reaction
    // before the next reaction.
    event->CalculateNumbers();
    ASSERT_EQ(event->transferredNumbers.size(), 6u);
    // The draws count as percentages against 70.37: the third pair, 0.7036 and 0.7038, lies just
    // below and just above it and gives true, false. The rolls use the unrounded chance, since
    // 70.36 would fail against a rounded 70. The last pair, 0.999 and 0.0, shows that a failed
    // first roll does not decide the second.
    const std::array<std::array<bool, 2>, 6> expected{
        {{true, false}, {true, false}, {true, false}, {true, false}, {true, true}, {false, true}}};
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& values = event->transferredNumbers[i];
        EXPECT_EQ(values.action, MissionEventController::Reactions()[i]);
        EXPECT_NEAR(values.chance, 70.37f, 0.01f);
        EXPECT_EQ(values.success[0], expected[i][0]) << i;
        EXPECT_EQ(values.success[1], expected[i][1]) << i;
    }
}

TEST_F(MissionEventTest, withoutAMissionNoNumbersAreMadeAndAnUnknownReactionHasNoChance) {
    auto player = OnMission("Lotte", 3);
    // An empty reference stands for a controller that was never given a mission; the numbers stay
    // empty and a warning is logged.
    event->missionWithEvent = {};
    event->CalculateNumbers();
    EXPECT_TRUE(event->transferredNumbers.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "MissionEvent: No ActionObject given!"));

    log.Clear();
    // The mission is still unset here, so this call lacks both a mission and a known reaction. It
    // answers 0 instead of stopping.
    EXPECT_EQ(event->CalculateChance(*player, Reaction::NONE), 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Undefined type: NONE"));
}

// A consequence text and how it should be read. The fields member and result count only when read
// is true; refused cases fill them with placeholders.
struct ConsequenceCase {
    const char* name;
    const char* description;
    int members;
    bool read;
    int member;  // from 1
    Result result;
};

void PrintTo(const ConsequenceCase& c, std::ostream* os) { *os << c.name; }

class ConsequenceTest : public MissionEventTest,
                        public ::testing::WithParamInterface<ConsequenceCase> {};

TEST_P(ConsequenceTest, aConsequenceNamesAResultAndAMemberByNumberOrIsIgnored) {
    const ConsequenceCase& c = GetParam();
    for (int i = 0; i < c.members; ++i) OnMission("Member" + std::to_string(i + 1), 2);
    MissionLeaderResult result;
    // The return value and the list must agree: a refused text adds nothing, so a caller may go on
    // with the next one.
    EXPECT_EQ(result.AddEventOutcome(c.description, event->involvedMember), c.read);
    ASSERT_EQ(result.eventOutcomes.size(), c.read ? 1u : 0u);
    if (!c.read) return;
    // Scripts count members from 1 and the vector from 0, so ARRESTED_3 means index 2. The outcome
    // must hold the very same member object, not a copy.
    EXPECT_EQ(result.eventOutcomes[0].affectedMember,
              event->involvedMember[static_cast<size_t>(c.member - 1)]);
    EXPECT_EQ(result.eventOutcomes[0].outcome, c.result);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "has been"));
}

// A text is a result name, an underscore and a member number; a further underscore and what
// follows are ignored, as in INJURED_1_x. The name must match in case and cannot be given as a
// number, so injured_1 and 3_1 are refused. The number must be whole and lie between 1 and the
// group's size: INJURED_2 fails for a lone member, SEEN_0 and SEEN_-1 for any group. 99999999999
// does not fit a 32-bit integer and is refused rather than wrapped.
INSTANTIATE_TEST_SUITE_P(
    Descriptions, ConsequenceTest,
    ::testing::Values(
        ConsequenceCase{"SecondMemberOfOne", "INJURED_2", 1, false, 0, Result::NOPROBLEM},
        ConsequenceCase{"FirstMemberWithATail", "INJURED_1_x", 1, true, 1, Result::INJURED},
        ConsequenceCase{"ThirdOfThree", "ARRESTED_3", 3, true, 3, Result::ARRESTED},
        ConsequenceCase{"NoProblemIsAResultToo", "NOPROBLEM_1", 1, true, 1, Result::NOPROBLEM},
        ConsequenceCase{"UnknownResult", "HURT_1", 2, false, 0, Result::NOPROBLEM},
        ConsequenceCase{"NameInOtherCase", "injured_1", 2, false, 0, Result::NOPROBLEM},
        ConsequenceCase{"ResultByNumber", "3_1", 2, false, 0, Result::NOPROBLEM},
        ConsequenceCase{"MemberZero", "SEEN_0", 2, false, 0, Result::NOPROBLEM},
        ConsequenceCase{"NegativeMember", "SEEN_-1", 2, false, 0, Result::NOPROBLEM},
        ConsequenceCase{"NumberWithLetters", "SEEN_1x", 2, false, 0, Result::NOPROBLEM},
        ConsequenceCase{"NoNumber", "SEEN_", 2, false, 0, Result::NOPROBLEM},
        ConsequenceCase{"NoUnderscore", "SEEN", 2, false, 0, Result::NOPROBLEM},
        ConsequenceCase{"NumberTooBig", "SEEN_99999999999", 2, false, 0, Result::NOPROBLEM},
        ConsequenceCase{"Empty", "", 2, false, 0, Result::NOPROBLEM}),
    [](const auto& info) { return std::string(info.param.name); });

// A member's condition before a consequence, and what should be left after it. The told result can
// differ from the consequence, because the text reports what really happened to the member.
struct ApplyCase {
    const char* name;
    bool player;
    bool hardMode;
    bool alreadyInjured;
    Status status;
    Result consequence;
    Status after;
    Result told;  // NOPROBLEM: no line at all
};

void PrintTo(const ApplyCase& c, std::ostream* os) { *os << c.name; }

class ApplyTest : public MissionEventTest, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(ApplyTest, aConsequenceIsAppliedWithTheDisruptionRulesAndToldAsItEnded) {
    const ApplyCase& c = GetParam();
    auto player = OnMission("Lotte", 2);
    auto other = OnMission("Kurt", 2);
    // The player was added first and is number 1 in a consequence text; the other member is number
    // 2.
    auto member = c.player ? player : other;
    controller->gameSystemData.hardMode = c.hardMode;
    if (c.alreadyInjured) member->Injure(1);
    // Skipped for active, since writing that status would undo the wound given one line earlier.
    if (c.status != Status::active) member->status = c.status;
    MissionLeaderResult result;
    // Builds texts such as INJURED_2 from the enum's own name, so the case goes through the same
    // reading as a script's answer.
    ASSERT_TRUE(
        result.AddEventOutcome(engine::Enum<Result>::Name(c.consequence) + (c.player ? "_1" : "_2"),
                               event->involvedMember));
    MissionOutcome outcome;
    outcome.mission = engine::Ref<ActionObject>(action);
    outcome.missionSuccessful = true;
    const std::string told = result.ApplyEventOutcomes(outcome);
    EXPECT_EQ(member->status, c.after);
    // NOPROBLEM stands for the dead here: they are passed over with a warning and add no line to
    // the text.
    if (c.told == Result::NOPROBLEM) {
        EXPECT_EQ(told, "");
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "is dead"));
    } else {
        EXPECT_NE(told.find("Result_" + engine::Enum<Result>::Name(c.told)), std::string::npos)
            << told;
    }
    // The injured status alone is not enough; without a remaining week the member would have a
    // wound with no duration.
    if (c.after == Status::injured) {
        EXPECT_GE(member->GetHowLongMemberIsInjured(), 1);
    }
}

// For ordinary members a wound on top of a wound kills, and the text then says KILLED although the
// script said INJURED. Outside hard mode the player cannot die: KILLED becomes a wound, and a
// second wound leaves the player wounded. In hard mode the player follows the same rules as the
// others. Members who are dead or died in prison keep their status whatever the consequence.
INSTANTIATE_TEST_SUITE_P(
    Members, ApplyTest,
    ::testing::Values(ApplyCase{"AWoundOnAWoundKills", false, false, true, Status::active,
                                Result::INJURED, Status::dead, Result::KILLED},
                      ApplyCase{"AFirstWound", false, false, false, Status::active, Result::INJURED,
                                Status::injured, Result::INJURED},
                      ApplyCase{"TheDeadAreLeftInPeace", false, false, false, Status::dead,
                                Result::SEEN, Status::dead, Result::NOPROBLEM},
                      ApplyCase{"TheDeadInPrisonToo", false, false, false, Status::died_in_prison,
                                Result::INJURED, Status::died_in_prison, Result::NOPROBLEM},
                      ApplyCase{"ThePlayerIsWoundedInsteadOfKilled", true, false, false,
                                Status::active, Result::KILLED, Status::injured, Result::INJURED},
                      ApplyCase{"TheWoundedPlayerStaysWounded", true, false, true, Status::active,
                                Result::INJURED, Status::injured, Result::INJURED},
                      ApplyCase{"TheWoundedPlayerIsNotKilled", true, false, true, Status::active,
                                Result::KILLED, Status::injured, Result::INJURED},
                      ApplyCase{"InHardModeThePlayerDies", true, true, false, Status::active,
                                Result::KILLED, Status::dead, Result::KILLED},
                      ApplyCase{"InHardModeASecondWoundKillsThePlayer", true, true, true,
                                Status::active, Result::INJURED, Status::dead, Result::KILLED}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MissionEventTest, theWoundedPlayerKeepsToHisBedAtLeastTheWoundsWeeks) {
    auto player = OnMission("Lotte", 2);
    // One week is left when the fatal consequence arrives, so the later check shows what happens
    // to a wound that already exists.
    player->Injure(1);
    MissionLeaderResult result;
    ASSERT_TRUE(result.AddEventOutcome("KILLED_1", event->involvedMember));
    MissionOutcome outcome;
    result.ApplyEventOutcomes(outcome);
    // The remaining time is set to the default and not added to, or it would be one week more than
    // this.
    EXPECT_EQ(player->GetHowLongMemberIsInjured(), GameSystemData::DEFAULT_WoundedWeeks);
    EXPECT_TRUE(player->isPlayerCharacter);
}

// The script's two answers and what should come of them. An empty warning means that no warning at
// all may be logged, not that any will do.
struct VerdictCase {
    const char* name;
    const char* verdict;
    const char* consequence;
    bool successful;
    size_t outcomes;
    const char* warning;
};

void PrintTo(const VerdictCase& c, std::ostream* os) { *os << c.name; }

class VerdictTest : public MissionEventTest, public ::testing::WithParamInterface<VerdictCase> {};

TEST_P(VerdictTest, theScriptsVerdictAndConsequencesAreReadBack) {
    const VerdictCase& c = GetParam();
    OnMission("Lotte", 2);
    auto story = TestStory("verdict");
    // SetString reports whether it could write the variable, so the assertion catches a test story
    // that does not declare it.
    ASSERT_TRUE(NarrativeVariables::SetString(*story, "mission_outcome", c.verdict));
    // A slot in the middle, so reading only the first one or stopping at the first NONE would miss
    // it.
    ASSERT_TRUE(NarrativeVariables::SetString(*story, "mission_event_4", c.consequence));
    const MissionLeaderResult result = event->ReadResult(*story);
    EXPECT_EQ(result.successful, c.successful);
    EXPECT_EQ(result.eventOutcomes.size(), c.outcomes);
    if (*c.warning) {
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << c.warning;
    } else {
        EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    }
}

// A verdict that is neither FAIL nor SUCCESS counts as a success, so a slip in a script does not
// cost the player the mission. A consequence that cannot be read is dropped with a warning, while
// the verdict beside it still stands.
INSTANTIATE_TEST_SUITE_P(
    Verdicts, VerdictTest,
    ::testing::Values(VerdictCase{"FailWithoutConsequences", "FAIL", "NONE", false, 0, ""},
                      VerdictCase{"SuccessWithAWound", "SUCCESS", "INJURED_1", true, 1, ""},
                      VerdictCase{"AnUnknownVerdictCountsAsSuccess", "maybe", "NONE", true, 0,
                                  "PRINT_FLYER ended neither with 'FAIL' nor 'SUCCESS': maybe"},
                      VerdictCase{"AConsequenceForAMissingMember", "FAIL", "INJURED_2", false, 0,
                                  "PRINT_FLYER couldn't interprete 'INJURED_2'"}),
    [](const auto& info) { return std::string(info.param.name); });

// The story lacks the verdict and the consequence slots. Each absent variable gets a harmless
// default, and the warnings name them so that the script's writer can find the gap.
TEST_F(MissionEventTest, aScriptThatDeclaresNothingEndsAsASuccessWithoutConsequences) {
    OnMission("Lotte", 2);
    auto story = TestStory("bare");
    const MissionLeaderResult result = event->ReadResult(*story);
    EXPECT_TRUE(result.successful);
    EXPECT_TRUE(result.eventOutcomes.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "declares no mission_outcome"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "mission_event_1 mission_event_2"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "mission_event_9; they are read as NONE"));
}

TEST_F(MissionEventTest, theScriptGetsTheMissionTheMembersAndTheRolledChances) {
    auto lotte = OnMission("Lotte", 3);
    lotte->lastName = "Hahn";
    lotte->gender = MemberData::Gender::female;
    lotte->politicalView = MemberData::PoliticalView::Communist;
    OnMission("Kurt", 1);
    // Two draws for each reaction against a chance of 70.37: FLEE gets 0.1 and 0.9, so success and
    // failure, and THREATEN gets 0.9 and 0.2, so failure and success.
    engine::Random::Script({0.1, 0.9, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.9, 0.2});
    // Has to come before SetStoryVariables, which passes on the numbers made here.
    event->CalculateNumbers();
    auto story = TestStory("verdict");
    event->SetStoryVariables(*story);
    EXPECT_EQ(NarrativeVariables::GetString(*story, "player_event"), "PRINT_FLYER");
    EXPECT_EQ(NarrativeVariables::GetString(*story, "memberOnes_full_name"), "Lotte Hahn");
    EXPECT_EQ(NarrativeVariables::GetString(*story, "memberOnes_gender"), "female");
    EXPECT_EQ(NarrativeVariables::GetString(*story, "memberOnes_political_view"), "Communist");
    EXPECT_EQ(NarrativeVariables::GetString(*story, "memberTwos_sur_name"), "Kurt");
    // Only two members are on the mission, so the third role is left without a name.
    EXPECT_EQ(NarrativeVariables::GetString(*story, "memberThrees_sur_name"), "");
    // The script receives the whole number 70, while the rolls were made against 70.37.
    EXPECT_EQ(NarrativeVariables::GetInt(*story, "FLEE_CHANCE1"), 70);
    EXPECT_EQ(NarrativeVariables::GetInt(*story, "HIDE_CHANCE1"), 70);
    EXPECT_EQ(NarrativeVariables::GetInt(*story, "THREATEN_CHANCE1"), 70);
    EXPECT_TRUE(NarrativeVariables::GetBool(*story, "FLEE_SUCCESS1"));
    EXPECT_FALSE(NarrativeVariables::GetBool(*story, "FLEE_SUCCESS2"));
    EXPECT_TRUE(NarrativeVariables::GetBool(*story, "THREATEN_SUCCESS2"));
}

TEST_F(MissionEventTest, leavingAppendsTheOutcomeToTheRunsMissionEventOutcomes) {
    OnMission("Lotte", 2);
    controller->missionEventOutcomes = "earlier;";
    // The story is played to its end by hand, through its first choice, so that its outcome
    // variable is filled before the controller leaves it.
    event->story = TestStory("verdict");
    event->story->ContinueMaximally();
    ASSERT_TRUE(event->story->ChooseChoiceIndex(0));
    event->story->ContinueMaximally();
    event->LeaveStory();
    // Leaving twice must add the outcome once only; a repeated entry would show in the string
    // below, which also keeps what earlier events left there.
    event->LeaveStory();
    EXPECT_EQ(controller->missionEventOutcomes, "earlier;probe_done;");
    EXPECT_TRUE(log.Contains(LogLevel::Info, " NARRATIVE OUTCOME probe_done; added"));
}

TEST_F(MissionEventTest, anOffenceIsRememberedForEveryMemberOnTheMission) {
    auto lotte = OnMission("Lotte", 2);
    auto kurt = OnMission("Kurt", 2);
    event->AddEventOutcomeAsDelinquency("leaflets", 3);
    // Both members must carry the offence, the player as well as the companion, with the lifespan
    // passed in.
    for (const auto& member : {lotte, kurt}) {
        ASSERT_EQ(member->delinquencies.size(), 1u);
        EXPECT_EQ(member->delinquencies[0].name, "leaflets");
        EXPECT_EQ(member->delinquencies[0].lifespan, 3);
    }
    // Without a mission there is no group to blame, so the second offence reaches nobody and the
    // count stays at one.
    event->missionWithEvent = {};
    event->AddEventOutcomeAsDelinquency("again", 1);
    EXPECT_EQ(lotte->delinquencies.size(), 1u);
}

}  // namespace
