/*
 * Plays a meeting on a tiny ink script held in memory and reads back what the headquarters
 * controller did with it. The script gives its variables marker values, so a changed value proves
 * that the meeting set it and an untouched one that it did not. Both suites pass a member event to
 * PlaySpecificEvent; one then reads the story's variables, the other ends the meeting and reads
 * the applied outcome from the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "HeadquarterUnitFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/TextAsset.h"
#include "game/DataController.h"
#include "hq/HQ_HeadQuarterController.h"
#include "narrative/InkController.h"
#include "narrative/MemberEventController.h"
#include "narrative/NarrativeVariables.h"
#include "ui/NarrativeView.h"

namespace {

using Chapter = GameSystemData::Chapter;
using Item = ItemData::ItemKey;

// Ink refuses to set a global that the story does not declare, so a name the meeting sets belongs
// in this list or the next.
const std::vector<std::string> kStrings = {"member_event",           "date",
                                           "memberOnes_full_name",   "memberOnes_gender",
                                           "memberTwos_full_name",   "memberTwos_gender",
                                           "memberThrees_full_name", "memberThrees_gender"};
const std::vector<std::string> kCounts = {"money",    "explosives", "leaflets",  "books",
                                          "medicine", "coal",       "cigarettes"};

// A script that declares every variable the meeting may set, each with a value it never gets,
// and ends at once.
std::string DeclaringScript(const std::string& outcome = "") {
    // The outcome is a raw piece of ink JSON that must end in a comma, because further
    // declarations follow it. An empty one leaves the variable undeclared.
    std::string declarations = outcome;
    for (const auto& name : kStrings)
        declarations += R"("str","^unset","/str",{"VAR=":")" + name + R"("},)";
    // Yields, for example, -7,{"VAR=":"money"}, which pushes the value and then assigns it. A
    // count is a poor fit for -7, so the marker cannot be mistaken for a real stock.
    for (const auto& name : kCounts) declarations += R"(-7,{"VAR=":")" + name + R"("},)";
    // The "global decl" container is run when the story is created, so the markers are in place
    // before the meeting sets anything. The comma left by the last declaration is closed by the
    // "/ev" that comes next.
    return R"({"inkVersion":21,"root":[["^The table is laid.","\n","end",["done",{"#n":"g-0"}],null],"done",{"global decl":["ev",)" +
           declarations + R"("/ev","end",null]}],"listDefs":{}})";
}

// The number of roles is at most three, the length of the name table in the test. The setCounts
// field lists only what a chapter adds to money, explosives, leaflets and books, which are
// expected in each row.
struct VariablesCase {
    const char* name;
    Chapter chapter;
    int roles;
    std::vector<std::string> setCounts;
};

void PrintTo(const VariablesCase& c, std::ostream* os) { *os << c.name; }

// Adds a story view to the headquarters controller and names EndOfMeeting as the function to call
// on it after the story.
class MeetingFixture : public HeadquarterUnitFixture {
protected:
    void SetUp() override {
        HeadquarterUnitFixture::SetUp();
        InkController* runner = NarrativeView::Build(nullptr, "Meeting");
        runner->gameObject().SetActive(false);
        runner->objectCalledAfterEnd = &hq->gameObject();
        runner->functionCalledAfterStory = "EndOfMeeting";
        hq->inkSequence = runner;
    }
};

class MeetingVariablesTest : public MeetingFixture,
                             public ::testing::WithParamInterface<VariablesCase> {};

TEST_P(MeetingVariablesTest, theMeetingSetsTheCountsOfItsChapterAndTheNamesOfItsRoles) {
    const VariablesCase& c = GetParam();
    // Set before the event is played, since the chapter decides which counts are passed on.
    run->gameSystemData.gameChapter = c.chapter;
    MemberEventController::MemberEvent event;
    event.identifier = keys::MemberEventKey::COLLECT_DONATIONS_AND_CONVINCE_FRIENDS;
    event.inkJSONAsset = engine::TextAsset::FromMemory("MeetingTest", DeclaringScript());
    const char* names[] = {"Ilse", "Karl", "Mina"};
    for (int role = 0; role < c.roles; ++role) {
        auto person = std::make_shared<MemberData>();
        person->surName = names[role];
        person->lastName = "Vogt";
        person->gender = MemberData::Gender::male;
        event.characters[role] = person;
        event.members.push_back(person);
    }
    hq->PlaySpecificEvent(event);
    // Must stop the test here, as the next line dereferences the story.
    ASSERT_TRUE(hq->story);
    engine::ink::Story& story = *hq->story;

    EXPECT_EQ(NarrativeVariables::GetString(story, "member_event"),
              "COLLECT_DONATIONS_AND_CONVINCE_FRIENDS");
    const char* prefixes[] = {"memberOnes", "memberTwos", "memberThrees"};
    // Runs over all three roles even when fewer are filled. With two roles the names are Ilse
    // Vogt, Karl Vogt and unset, so a role without a person must leave its variables alone.
    for (int role = 0; role < 3; ++role) {
        const std::string prefix = prefixes[role];
        const std::string expected =
            role < c.roles ? std::string(names[role]) + " Vogt" : std::string("unset");
        EXPECT_EQ(NarrativeVariables::GetString(story, prefix + "_full_name"), expected) << prefix;
        EXPECT_EQ(NarrativeVariables::GetString(story, prefix + "_gender"),
                  role < c.roles ? "male" : "unset")
            << prefix;
    }
    for (const auto& count : kCounts) {
        const bool set =
            count == "money" || count == "explosives" || count == "leaflets" || count == "books" ||
            std::find(c.setCounts.begin(), c.setCounts.end(), count) != c.setCounts.end();
        // Compares two truths, so it fails both when an expected count is still -7 and when an
        // unexpected one was changed. In Chapter3 medicine must differ from -7 while coal and
        // cigarettes keep it. The value itself is not checked.
        EXPECT_EQ(NarrativeVariables::GetInt(story, count) != -7, set) << count;
    }
    EXPECT_TRUE(hq->playedMeetingSequence);
}

INSTANTIATE_TEST_SUITE_P(
    Chapters, MeetingVariablesTest,
    ::testing::Values(VariablesCase{"Chapter1OneRole", Chapter::Chapter1, 1, {}},
                      VariablesCase{"Chapter2ThreeRoles", Chapter::Chapter2, 3, {}},
                      VariablesCase{"Chapter3TwoRoles", Chapter::Chapter3, 2, {"medicine"}},
                      VariablesCase{
                          "Chapter4OneRole", Chapter::Chapter4, 1, {"coal", "cigarettes"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The declaration is the piece of script that sets the outcome; an applied value of -1 stands for
// no outcome.
struct OutcomeCase {
    const char* name;
    const char* declaration;
    int applied;
};

void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

class MeetingOutcomeTest : public MeetingFixture,
                           public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(MeetingOutcomeTest, theMeetingsEndAppliesTheWholeNumberOutcomeOrNone) {
    MemberEventController::MemberEvent event;
    event.identifier = keys::MemberEventKey::COLLECT_DONATIONS_AND_CONVINCE_FRIENDS;
    event.inkJSONAsset =
        engine::TextAsset::FromMemory("MeetingTest", DeclaringScript(GetParam().declaration));
    engine::LogCapture log;
    hq->PlaySpecificEvent(event);
    // Called directly instead of playing the script to its end, so the outcome is the one the
    // script declared.
    hq->EndOfMeeting();
    EXPECT_TRUE(log.Contains("APPLIED OUTCOME: " + std::to_string(GetParam().applied)));
    EXPECT_FALSE(hq->InkActive());
}

// Only the whole number 2 is taken over. A missing variable, a text and 1.5 all give -1, so a
// decimal is not cut down to 1.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, MeetingOutcomeTest,
    ::testing::Values(OutcomeCase{"WholeNumber", R"(2,{"VAR=":"outcome"},)", 2},
                      OutcomeCase{"Missing", "", -1},
                      OutcomeCase{"Text", R"("str","^two","/str",{"VAR=":"outcome"},)", -1},
                      OutcomeCase{"Decimal", R"(1.5,{"VAR=":"outcome"},)", -1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
