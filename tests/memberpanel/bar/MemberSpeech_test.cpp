/*
 * Pins down the static helpers of MemberSpeech: ranking a member's skills, picking statements out
 * of a table, stepping through a list and wording what skills a group lacks. The ranking and the
 * candidate comments run as parameterised tables, where the name of each row becomes part of the
 * test's name. The statement tests share the table kRows, so a row added there can change what
 * several of them expect. Both capture the log, because a lookup without a match writes a warning.
 */
#include "memberpanel/MemberSpeech.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "Statements.h"
#include "engine/core/Log.h"
#include "support/RealShortTexts.h"

namespace {

using Ability = MemberData::Ability;
using View = MemberData::PoliticalView;

struct RankingCase {
    const char* name;
    std::array<int, 5> values;  // conspiracy, empathy, propaganda, strength, literacy
    std::vector<Ability> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RankingCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const RankingCase& c, std::ostream* os) { *os << c.name; }

class HighestSkillsTest : public ::testing::TestWithParam<RankingCase> {};

TEST_P(HighestSkillsTest, theThreeHighestRawSkillsRankWithTiesInTheFixedOrder) {
    const RankingCase& c = GetParam();
    MemberData member;
    member.conspiracy = c.values[0];
    member.empathy = c.values[1];
    member.propaganda = c.values[2];
    member.strength = c.values[3];
    member.literacy = c.values[4];
    // The raw values count, so an exhausted, injured member ranks as a rested one.
    member.exhausted = true;
    member.status = MemberData::Status::injured;
    EXPECT_EQ(MemberSpeech::HighestSkills(member, 3), c.expected);
}

// Ties fall back to the order conspiracy, empathy, propaganda, strength, literacy. In {2, 2, 5, 5,
// 2} propaganda and strength lead with 5, and conspiracy takes the third place from empathy and
// literacy, which also hold 2. In the last row 14 and -3 are ranked as they stand: 14 first, then
// the two sevens with strength before literacy.
INSTANTIATE_TEST_SUITE_P(
    Rankings, HighestSkillsTest,
    ::testing::Values(RankingCase{"allEqual",
                                  {3, 3, 3, 3, 3},
                                  {Ability::conspiracy, Ability::empathy, Ability::propaganda}},
                      RankingCase{"literacyAlone",
                                  {1, 1, 1, 1, 9},
                                  {Ability::literacy, Ability::conspiracy, Ability::empathy}},
                      RankingCase{"twoTiedOnTop",
                                  {2, 2, 5, 5, 2},
                                  {Ability::propaganda, Ability::strength, Ability::conspiracy}},
                      RankingCase{"rising",
                                  {1, 2, 3, 4, 5},
                                  {Ability::literacy, Ability::strength, Ability::propaganda}},
                      RankingCase{"falling",
                                  {10, 8, 6, 4, 2},
                                  {Ability::conspiracy, Ability::empathy, Ability::propaganda}},
                      RankingCase{"valueBeyondTheScale",
                                  {14, 0, -3, 7, 7},
                                  {Ability::conspiracy, Ability::strength, Ability::literacy}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HighestSkills, theAmountIsKeptWithinTheFiveSkills) {
    MemberData member;
    member.conspiracy = 4;
    member.literacy = 6;
    EXPECT_TRUE(MemberSpeech::HighestSkills(member, 0).empty());
    // Literacy with 6 and conspiracy with 4 lead, and the three untouched skills follow in the tie
    // order. This relies on their default values not exceeding 4.
    const std::vector<Ability> all{Ability::literacy, Ability::conspiracy, Ability::empathy,
                                   Ability::propaganda, Ability::strength};
    EXPECT_EQ(MemberSpeech::HighestSkills(member, 5), all);
    // Asking for nine gives the same five entries, so the amount is capped and not taken as a
    // length to read.
    EXPECT_EQ(MemberSpeech::HighestSkills(member, 9), all);
}

// A row without a week carries -1, and "any" leaves a condition open. The political view is a
// comma-separated list, so the first row serves both Communist and SocialDemocrat. The second red
// row for week three stands behind the defaults, so a lookup that merely kept the table's order
// would fail the test below.
const std::vector<StatementData> kRows{
    Statement("week three, red", false, 3, HeatLevel::any, "any", "Communist,SocialDemocrat"),
    Statement("week four, red", false, 4, HeatLevel::any, "any", "Communist"),
    Statement("default, red", true, -1, HeatLevel::any, "any", "Communist"),
    Statement("default, liberal", true, -1, HeatLevel::any, "any", "ModerateLiberal"),
    Statement("week three, second", false, 3, HeatLevel::any, "any", "Communist"),
    Statement("calm heat", false, -1, HeatLevel::very_low, "any", "any"),
    Statement("hot heat", false, -1, HeatLevel::very_high, "any", "any"),
    Statement("good at it", false, -1, HeatLevel::any, "good", "any"),
};

TEST(MemberSpeechViews, theSituationListsTheWeekThenTheDefaultsThenTheHeat) {
    engine::LogCapture log;
    const std::vector<std::string> expected{"week three, red", "week three, second", "default, red",
                                            "hot heat"};
    // Week 3 gives both of its red rows, then comes the red default, then the row for very_high
    // heat. The liberal default drops out by its view and the row for week four by its week.
    EXPECT_EQ(MemberSpeech::SituationViews(kRows, 3, View::Communist, HeatLevel::very_high),
              expected);
    EXPECT_EQ(MemberSpeech::HeatView(kRows, HeatLevel::very_low), "calm heat");
    // ActionView ends its statement with a line break, while HeatView returns the bare text.
    EXPECT_EQ(MemberSpeech::ActionView(kRows, "good"), "good at it\n");
}

TEST(MemberSpeechViews, noMatchingStatementGivesNothingRatherThanAnEmptyLine) {
    engine::LogCapture log;
    // Without a match the line break is left out as well, so a caller can join the result without
    // getting a blank line.
    EXPECT_EQ(MemberSpeech::ActionView(kRows, "poor"), "");
    EXPECT_EQ(MemberSpeech::HeatView(kRows, HeatLevel::medium), "");
    // Each of the three sources has to come up empty here: no row has week 9, no default names
    // this view, and no row has medium heat.
    EXPECT_TRUE(MemberSpeech::SituationViews(kRows, 9, View::Nazi, HeatLevel::medium).empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no statements to return on parameters"));
}

TEST(MemberSpeechRotation, eachShowingGivesTheNextEntryAndWrapsAround) {
    const std::vector<std::string> views{"a", "b", "c"};
    int index = 0;
    std::vector<std::string> shown;
    // The index goes in by reference. Each call returns the entry at the index and stores the
    // following one, so 0, 1, 2 and again 0 are shown and 1 is left for the next call.
    for (int i = 0; i < 4; ++i) shown.push_back(MemberSpeech::NextInRotation(views, index));
    EXPECT_EQ(shown, (std::vector<std::string>{"a", "b", "c", "a"}));
    EXPECT_EQ(index, 1);
}

TEST(MemberSpeechRotation, anIndexPastAShrunkenListWrapsAndAnEmptyListResetsIt) {
    int index = 2;
    // Index 2 is one past a list of two, so it wraps to 0, gives "x" and leaves 1.
    EXPECT_EQ(MemberSpeech::NextInRotation({"x", "y"}, index), "x");
    EXPECT_EQ(index, 1);
    index = 5;
    EXPECT_EQ(MemberSpeech::NextInRotation({}, index), "");
    EXPECT_EQ(index, 0);
    // A negative index must also be brought into range before it is used. With a single entry that
    // can only be 0, and the step after it wraps to 0 again.
    index = -4;
    EXPECT_EQ(MemberSpeech::NextInRotation({"only"}, index), "only");
    EXPECT_EQ(index, 0);
}

struct CommentCase {
    const char* name;
    std::vector<std::string> needed;
    std::string comment;
};

void PrintTo(const CommentCase& c, std::ostream* os) { *os << c.name; }

class CandidateCommentTest : public ::testing::TestWithParam<CommentCase> {
protected:
    TestWorld world;
};

TEST_P(CandidateCommentTest, theCommentNamesWhatTheGroupLacksInTheFixedOrder) {
    // The expected sentences are the real short texts, so a failed load stops the test here
    // instead of showing up as a wrong comment.
    ASSERT_TRUE(UseRealShortTexts(world));
    EXPECT_EQ(MemberSpeech::CandidateComment(GetParam().needed), GetParam().comment);
}

// The order of the sentences is conspiracy, empathy, propaganda, however the needed list is
// sorted. The ending "much" picks the more urgent wording. An empty list gives the question, but a
// list holding just strength and literacy gives an empty string, because these two have no
// sentence. The space behind each sentence is part of the result.
INSTANTIATE_TEST_SUITE_P(
    Comments, CandidateCommentTest,
    ::testing::Values(
        CommentCase{"nothingNeeded", {}, "Do we really need someone?"},
        CommentCase{"allThreeBadly",
                    {"propagandamuch", "conspiracymuch", "empathymuch"},
                    "We desperately need someone who is better at hiding. We desperately need a "
                    "people person. We really need someone good with propaganda. "},
        CommentCase{"allThreeMildly",
                    {"empathy", "propaganda", "conspiracy"},
                    "Someone good at hiding could be useful. Someone who is good with people "
                    "could help. Someone good with propaganda would be helpful. "},
        CommentCase{"onlyUncommentedSkills", {"strengthmuch", "literacy"}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
