/*
 * Types command lines into the developer console and checks both what they change in the running
 * game and what the console answers. Most single commands go through one table, where a measure
 * reads a number before and after the line and the difference is compared. Listings, repeats, word
 * splitting, language choice and scene jumps have tests of their own. StartGroup sets up a run
 * with the given number of members; without it the game is still at the main menu, where commands
 * that need a run are refused.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ConsoleRun.h"
#include "base/GameIO.h"
#include "devtools/ConsoleController.h"
#include "localisation/Localisation.h"
#include "narrative/PlayerEventController.h"
#include "resolution/ArrestController.h"

namespace {

using Measure = std::function<int(DataController&)>;

// Reads one number of one member through a pointer to the field, so the measures below differ only
// in index and field. The index has to lie within the group that was started: with four members, 0
// to 3.
int Member(DataController& run, int index, int MemberData::*field) {
    return (*run.allMemberData[static_cast<size_t>(index)]).*field;
}

// The change is the value after the line minus the value before it, not the value itself. "setweek
// 5" typed in week 1 therefore has a change of 4.
struct Case {
    const char* line;
    Measure measure;
    int change;
    // The line the console ends on; none when the command answers nothing.
    const char* message;
};

const Measure kPlayerXp = [](DataController& r) { return Member(r, 0, &MemberData::xp); };
const Measure kSecondXp = [](DataController& r) { return Member(r, 1, &MemberData::xp); };
const Measure kConspiracy = [](DataController& r) { return Member(r, 1, &MemberData::conspiracy); };
const Measure kHeat = [](DataController& r) { return Member(r, 1, &MemberData::individualHeat); };
const Measure kFame = [](DataController& r) { return r.gameSystemData.fame; };
const Measure kMorale = [](DataController& r) { return r.gameSystemData.morale; };
const Measure kSupporters = [](DataController& r) { return r.gameSystemData.Supporter(); };
// The run passed in is not used, since GroupOwned is called on the class; the parameter is there
// only to fit the Measure type.
const Measure kMoney = [](DataController&) {
    return DataController::GroupOwned(ItemData::ItemKey::MONEY);
};
const Measure kWeek = [](DataController& r) { return r.week; };
const Measure kPersecuted = [](DataController&) {
    return static_cast<int>(ArrestController::instance->GetPersecuted().size());
};
// The switch turns events off, so it moves against the word typed: "toggleevent 1 false" raises it
// from 0 to 1, and "TRUE" afterwards brings it back, a change of -1.
const Measure kMemberEventsOff = [](DataController& r) {
    return r.debugMode.disableMemberEvents ? 1 : 0;
};
// For lines where only the answer matters. Its change is 0 by construction, so such a row says
// nothing about the state of the run.
const Measure kNothing = [](DataController&) { return 0; };

class ConsoleCommandsTest : public ConsoleRun {};

TEST_F(ConsoleCommandsTest, EachCommandLineChangesTheRunAsItSaysOrRefusesWithoutChange) {
    // The rows share one run and their effects add up, so their order matters: "setweek 5" expects
    // to find week 1, and the second toggle undoes the first. The command word is accepted in
    // capitals, as CHANGEXP shows, while the skill name has to be in small letters.
    const Case cases[] = {
        {"changexp 0 300", kPlayerXp, 300, nullptr},
        {"CHANGEXP 1 25", kSecondXp, 25, nullptr},
        {"changexp 1 x", kSecondXp, 0, "Expected an integer for arg2."},
        {"changexp x 5", kSecondXp, 0, "Expected an integer for arg1."},
        {"changexp 1", kSecondXp, 0, "Expected 2 arguments."},
        {"changexp 7 10", kSecondXp, 0, "Member index higher than number of members"},
        {"changexp -1 10", kSecondXp, 0, "Member index below 0"},
        {"changeskill conspiracy 5 1", kConspiracy, 5, nullptr},
        {"changeskill Conspiracy 5 1", kConspiracy, 0,
         "Expected arg1 to be Skill name ( conspiracy empathy propaganda strength literacy )."},
        {"changeskill conspiracy 5 one", kConspiracy, 0, "Expected an integer for arg3."},
        {"changeskill conspiracy five 1", kConspiracy, 0, "Expected an integer for arg2."},
        {"changeskill conspiracy 5", kConspiracy, 0, "Expected 3 arguments."},
        {"changeskill conspiracy 5 4", kConspiracy, 0,
         "Member index higher than number of members"},
        {"changeindividualheat 1 12", kHeat, 12, nullptr},
        {"changeindividualheat 1", kHeat, 0, "Expects 2 arguments: {member(0-4)} {heat}"},
        {"changeindividualheat 1 2 3", kHeat, 0, "Expects 2 arguments: {member(0-4)} {heat}"},
        {"changegameresource fame 5", kFame, 5, nullptr},
        {"changegameresource Morale -3", kMorale, -3, nullptr},
        {"changegameresource supporters 4", kSupporters, 4, nullptr},
        {"changegameresource money 20", kMoney, 20, nullptr},
        {"changegameresource gold 20", kMoney, 0, nullptr},
        {"changegameresource money x", kMoney, 0, "Expected an integer for arg2."},
        {"changegameresource money", kMoney, 0, "Expected 2 arguments."},
        {"setweek 5", kWeek, 4, "current week 1 set now to week 5"},
        {"setweek x", kWeek, 0, "Expected an integer for arg1"},
        {"setweek", kWeek, 0, "Expected an integer for arg1"},
        {"setweek 0", kWeek, 0, "Expected arg1 to be between (1-20)."},
        {"setweek 400", kWeek, 0, "Expected arg1 to be between (1-20)."},
        {"toggleevent 1 false", kMemberEventsOff, 1, "Set Member Events: False"},
        {"toggleevent 1 TRUE", kMemberEventsOff, -1, "Set Member Events: True"},
        {"toggleevent 4 true", kMemberEventsOff, 0,
         "Expected arg1 to be Event (0: LoadingScreen, 1: Member Events, 2: Historical Events, "
         "3: Player Events)."},
        {"toggleevent 1 maybe", kMemberEventsOff, 0, "Expected 'true' or 'false' for arg2."},
        {"toggleevent 1", kMemberEventsOff, 0,
         "Expected 2 arguments (Event Type(0: LoadingScreen, 1: Member Events, 2: Historical "
         "Events, 3: Player Events), true/false)."},
        {"getpersecuted x", kPersecuted, 3, "Adding 3 persecuted Characters."},
        {"getpersecuted 2", kPersecuted, 2, "Adding 2 persecuted Characters."},
        {"getpersecuted 5000", kPersecuted, 0, "Expected arg1 to be between (0-50)."},
        {"gotochapter 0", kNothing, 0, "Expected arg1 to be between (1-4)."},
        {"gotochapter 5", kNothing, 0, "Expected arg1 to be between (1-4)."},
        {"gotome 3", kNothing, 0, "Please enter the Headquarter first."},
        {"reload", kNothing, 0, "No Game Restarter instance."},
        {"autorestart 30", kNothing, 0, "No Game Restarter instance."},
        {"jumptoscene", kNothing, 0, "Expected arg1 to be name of scene (string)."},
        {"jumptoscene Nowhere", kNothing, 0, "There is no scene named Nowhere."},
        {"frobnicate 1 2", kNothing, 0, "Unknown command 'frobnicate', type 'help' for list."},
    };
    // Four members give the indexes 0 to 3, so the rows with member 4 or 7 are out of range and
    // the ones with 0 or 1 are not.
    StartGroup(4);
    // The toggle cases start from the switch as the run has it: off.
    Run().debugMode.disableMemberEvents = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const int before = c.measure(Run());
        const size_t history = Console().commandHistory().size();
        Console().runCommandString(c.line);
        EXPECT_EQ(c.measure(Run()) - before, c.change);
        if (c.message) {
            EXPECT_EQ(LastLine(), c.message);
        } else {
            // Without a given message the row only demands that the console did not end on a
            // complaint about its arguments. rfind with position 0 tests the start of the line
            // alone.
            EXPECT_NE(LastLine().rfind("Expected", 0), 0u) << LastLine();
        }
        // A line enters the history whether it was carried out or refused.
        EXPECT_EQ(Console().commandHistory().size(), history + 1);
    }
    // By now the table has filled the scroll back, so the log stands exactly at its limit and has
    // not grown past it.
    EXPECT_EQ(Console().log().size(), static_cast<size_t>(Console().scrollbackSize()));
}

TEST_F(ConsoleCommandsTest, TheListingsNameTheRangeTheyAccept) {
    StartGroup(4);
    Console().runCommandString("gotohe 999");
    // Kept now, because the number of listed scenes is counted only further down and the next
    // command replaces the last line.
    std::string answer = LastLine();
    EXPECT_EQ(answer.rfind("Expected arg1 to be between (0-", 0), 0u) << answer;
    Console().runCommandString("gotohe");
    // Every listed historic scene names its week, in the table's order.
    int listed = 0;
    for (const WeekData& row : Run().allWeekData)
        if (!row.historicInkEvent.empty()) ++listed;
    // With no listed scene the expected range would end at -1 and the comparison would mean
    // nothing.
    ASSERT_GT(listed, 0);
    EXPECT_EQ(answer, "Expected arg1 to be between (0-" + std::to_string(listed - 1) + ").");
    const auto& log = Console().log();
    // Without an argument the command prints the list itself. Its last entry carries the highest
    // index accepted, so with 12 scenes both this line and the range above end on 11.
    EXPECT_EQ(log.back().rfind("\t" + std::to_string(listed - 1) + " : ", 0), 0u) << log.back();
    const int week = Run().week;
    Console().runCommandString("gotope 99999");
    // The upper bound follows the number of keys in the enum, so adding a key does not break the
    // test.
    const int keys = static_cast<int>(engine::Enum<PlayerEventController::PlayerEventKey>::Count());
    EXPECT_EQ(LastLine(), "Expected arg1 to be between (0-" + std::to_string(keys - 1) + ").");
    EXPECT_EQ(Run().week, week);
}

TEST_F(ConsoleCommandsTest, HelpListsEveryCommandAndRaisesTheScrollBackToHoldThem) {
    Console().runCommandString("HELP");
    const auto& log = Console().log();
    // The echoed command line and one line for each of the 26 commands.
    ASSERT_EQ(log.size(), 27u);
    EXPECT_EQ(log[0], "$ HELP");
    EXPECT_EQ(log[1], "help: Print this help.");
    EXPECT_EQ(log[3], "!!: Repeat last command.");
    EXPECT_EQ(log.back(), "getpersecuted: generates a bunch of persecuted characters.");
    EXPECT_EQ(Console().commandOrder().size(), 26u);
    // Lines later drop out again once the raised limit is full; it never falls back.
    for (int i = 0; i < 30; ++i) Console().echo({"line", std::to_string(i)});
    // Thirty more lines push out the thirty oldest, and the raised limit of 27 stays. The two
    // words handed to echo come out joined by a comma.
    EXPECT_EQ(Console().log().size(), 27u);
    EXPECT_EQ(Console().log().back(), "line,29");
}

TEST_F(ConsoleCommandsTest, BlankLinesAreRefusedAndRepeatsSkipThemselves) {
    Console().runCommandString("   ");
    EXPECT_EQ(LastLine(), "Unable to process command '   '");
    // A blank line is answered but not recorded, unlike the refused commands in the table above.
    EXPECT_TRUE(Console().commandHistory().empty());
    // A first repeat has nothing to repeat: its echo only, then it stands in the history.
    Console().runCommandString("!!");
    EXPECT_EQ(LastLine(), "$ !!");
    EXPECT_EQ(Console().commandHistory(), (std::vector<std::string>{"!!"}));
    StartGroup(4);
    const int xp = Run().Player()->xp;
    Console().runCommandString("changexp 0 10");
    Console().runCommandString("!!");
    Console().runCommandString("!!");
    // One command and two repeats of 10 each make 30. For the second repeat the latest line typed
    // was itself "!!", so it has to look past that to the command before.
    EXPECT_EQ(Run().Player()->xp, xp + 30);
}

TEST_F(ConsoleCommandsTest, WordsSplitAtBlanksOutsideQuotes) {
    struct Split {
        const char* line;
        std::vector<std::string> words;
    };
    // Quotes only switch the splitting off and on. They do not end a word, so pre"fix ed"word
    // stays one word, and a quote left open runs to the end of the line. Several blanks in a row
    // count as one gap, a line feed splits like a blank, and a tab does not split.
    const Split cases[] = {
        {"jumptoscene \"Game_Ch01\"", {"jumptoscene", "Game_Ch01"}},
        {"a \"b c\"  d", {"a", "b c", "d"}},
        {"pre\"fix ed\"word", {"prefix edword"}},
        {"open \"runs to the end", {"open", "runs to the end"}},
        {"tab\tstays", {"tab\tstays"}},
        {"line\nfeed", {"line", "feed"}},
        {"   ", {}},
    };
    for (const Split& c : cases)
        EXPECT_EQ(ConsoleController::parseArguments(c.line), c.words) << c.line;
}

TEST_F(ConsoleCommandsTest, AtTheMainMenuNothingReachesARunThatIsNotThere) {
    // The data controller exists even at the main menu, so its fields can be compared before and
    // after. No group is started in this test.
    DataController& run = Run();
    const int week = run.week;
    const auto chapter = run.Chapter();
    for (const char* line :
         {"changexp 0 300", "changegameresource money 50", "setweek 7", "nextweek", "gotochapter 3",
          "gotohe 0", "addspouses", "epilogue", "makepregnantcandidates", "getpersecuted 2"}) {
        SCOPED_TRACE(line);
        Console().runCommandString(line);
        EXPECT_EQ(LastLine(), "No run is going on; start or load a game first.");
    }
    // A few frames pass before the state is compared, so that an effect which a command had only
    // set going would still show.
    driver.Step(5);
    EXPECT_EQ(run.week, week);
    EXPECT_EQ(run.Chapter(), chapter);
    EXPECT_TRUE(run.memberCandidates.empty());
    EXPECT_TRUE(engine::SceneManager::GetSceneByName(VOVER_Scene::Menu_Start).IsLoaded());
}

TEST_F(ConsoleCommandsTest, MemberEventsNeedThreeMembersBesideThePlayerBeforeAnythingElse) {
    // The player and two others, one short of what the command asks for. With four members, as in
    // the table above, the same line gets past this check and is refused for the missing
    // headquarters instead.
    StartGroup(3);
    Console().runCommandString("gotome 3");
    EXPECT_EQ(LastLine(), "Only possible in HQ with at least three other group members.");
    // The argument is missing as well, yet the answer is the same, so the group's size is checked
    // before the arguments.
    Console().runCommandString("gotome");
    EXPECT_EQ(LastLine(), "Only possible in HQ with at least three other group members.");
}

TEST_F(ConsoleCommandsTest, LanguagesByNameInAnyCaseOrByNumber) {
    StartGroup(4);
    Console().runCommandString("setlanguage GERMAN");
    EXPECT_EQ(LastLine(), "Changed Language to: German");
    EXPECT_EQ(Localisation::CurrentLanguage(), Localisation::Language::German);
    Console().runCommandString("setlanguage 7");
    EXPECT_EQ(LastLine(), "Changed Language to: SimplifiedChinese");
    // An inner capital cannot be typed, and the two markers are no languages to show.
    for (const char* line : {"setlanguage SimplifiedChinese", "setlanguage 3", "setlanguage 9",
                             "setlanguage -1", "setlanguage none"}) {
        SCOPED_TRACE(line);
        Console().runCommandString(line);
        // A refused language is answered with the list of languages, whose last line is the marker
        // at number 8. That the current language stays as it was shows that the line was indeed
        // refused.
        EXPECT_EQ(LastLine(), "\t8/maxlengthlanguage: MaxLengthLanguage");
        EXPECT_EQ(Localisation::CurrentLanguage(), Localisation::Language::SimplifiedChinese);
    }
    driver.Step(10);
}

TEST_F(ConsoleCommandsTest, CandidateCommandsFillTheCandidateList) {
    StartGroup(4);
    Console().runCommandString("makepregnantcandidates");
    // Three candidates come from one call, and each has to match both conditions below.
    ASSERT_EQ(Run().memberCandidates.size(), 3u);
    for (const auto& person : Run().memberCandidates) {
        EXPECT_EQ(person->gender, MemberData::Gender::female);
        EXPECT_EQ(person->sexualOrientation, MemberData::SexualOrientation::hetero);
    }
    // A member's spouse comes to the front of the candidates, once.
    Run().memberCandidates.clear();
    // Spouses the group may already have would be added too, so they are removed and only the one
    // set below can appear.
    for (const auto& member : Run().allMemberData) member->spouse.reset();
    auto spouse = std::make_shared<MemberData>();
    spouse->surName = "Grete";
    spouse->lastName = "Voss";
    Run().allMemberData[2]->spouse = spouse;
    Console().runCommandString("addspouses");
    EXPECT_EQ(LastLine(), "added Grete Voss to candidates");
    ASSERT_FALSE(Run().memberCandidates.empty());
    // Compares the pointers: the list holds the very person the member is married to, not a copy.
    EXPECT_EQ(Run().memberCandidates.front(), spouse);
    Console().runCommandString("addspouses");
    // The last line is the echo of the command itself. The spouse is already among the candidates,
    // so nothing is added and nothing reported.
    EXPECT_EQ(LastLine(), "$ addspouses");
}

TEST_F(ConsoleCommandsTest, ResetPrefsForgetsEveryStoredSetting) {
    // No group is started here, since this command works at the main menu too.
    GameIO::SetString("Option_Subtitles", "1");
    Console().runCommandString("resetprefs");
    EXPECT_FALSE(GameIO::HasKey("Option_Subtitles"));
}

TEST_F(ConsoleCommandsTest, JumpsLoadTheirScenes) {
    StartGroup(4);
    struct Jump {
        const char* line;
        const char* scene;
    };
    // The three jumps follow one another in the same run. The quotes around Game_Ch01 are taken
    // off when the line is split into words, so the scene is looked up by its bare name.
    for (const Jump& jump :
         {Jump{"gotochapter 2", "ChapterScreen_ch01_ch02"},
          Jump{"jumptoscene \"Game_Ch01\"", "Game_Ch01"}, Jump{"epilogue", "EpilogueScene"}}) {
        SCOPED_TRACE(jump.line);
        Console().runCommandString(jump.line);
        // Only "gotochapter" begins with a g. It sets the run's chapter at once, before the
        // chapter screen has loaded, so this is checked ahead of the wait.
        if (jump.line[0] == 'g') {
            EXPECT_EQ(Run().Chapter(), GameSystemData::Chapter::Chapter2);
        }
        // The scene becomes active some frames after the command, so the test waits for it within
        // a limit.
        EXPECT_TRUE(driver.RunUntil(
            [&] { return engine::SceneManager::GetActiveScene().Name() == jump.scene; }, 300));
    }
}

}  // namespace
