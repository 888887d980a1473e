#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ink/Story.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::ink::Story;
using engine::ink::VariableValue;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::unique_ptr<Story> Load(const char* json) {
    engine::Log::SetEcho(false);
    auto story = Story::FromJson(json);
    EXPECT_TRUE(story->Errors().empty());
    return story;
}

// # scene: harbour
// Gulls overhead. #sfx_gulls #cam_wide
// The boat rocks.
// # anim_sway
// Rain begins {rain()} now. #sfx_{weather}
// -> END
// VAR weather = "rain"
// == function rain
// ~ return "softly"
constexpr const char* kTags =
    R"ink({"inkVersion":21,"root":[["#","^scene: harbour","/#","^Gulls overhead. ","#","^sfx_gulls ","/#","#","^cam_wide","/#","\n","^The boat rocks.","\n","#","^anim_sway","/#","^Rain begins ","ev",{"f()":"rain"},"out","/ev","^ now. ","#","^sfx_","ev",{"VAR?":"weather"},"out","/ev","/#","\n","end",["done",{"#n":"g-0"}],null],"done",{"rain":["ev","str","^softly","/str","/ev","~ret",null],"global decl":["ev","str","^rain","/str",{"VAR=":"weather"},"/ev","end",null]}],"listDefs":{}})ink";

TEST(InkStoryTagsTest, EachLineCarriesExactlyItsOwnTagsInOrder) {
    auto story = Load(kTags);
    EXPECT_EQ(story->Continue(), "Gulls overhead.\n");
    EXPECT_THAT(story->CurrentTags(), ElementsAre("scene: harbour", "sfx_gulls", "cam_wide"));
    EXPECT_EQ(story->Continue(), "The boat rocks.\n");
    EXPECT_THAT(story->CurrentTags(), IsEmpty());
    EXPECT_EQ(story->Continue(), "Rain begins softly now.\n");
    EXPECT_THAT(story->CurrentTags(), ElementsAre("anim_sway", "sfx_rain"));
    EXPECT_FALSE(story->CanContinue());
}

TEST(InkStoryTagsTest, StaticTagsOfTheStoryAndOfAKnotAreReadWithoutPlaying) {
    // # chapter: one / Start. / -> END / == office / # location: office / # time: night / ...
    auto story = Load(
        R"ink({"inkVersion":21,"root":[["#","^chapter: one","/#","^Start.","\n","end",["done",{"#n":"g-0"}],null],"done",{"office":["#","^location: office","/#","#","^time: night","/#","^The office is dark.","\n","end",null]}],"listDefs":{}})ink");
    EXPECT_THAT(story->GlobalTags(), ElementsAre("chapter: one"));
    EXPECT_THAT(story->TagsForContentAtPath("office"),
                ElementsAre("location: office", "time: night"));
    EXPECT_THAT(story->TagsForContentAtPath("nowhere"), IsEmpty());
    ASSERT_TRUE(story->ChoosePathString("office"));
    EXPECT_EQ(story->Continue(), "The office is dark.\n");
    EXPECT_THAT(story->CurrentTags(), ElementsAre("location: office", "time: night"));
    EXPECT_FALSE(story->ChoosePathString("office.basement"));
    EXPECT_TRUE(story->HasError());
}

// The guard waits.
// * [Bribe him #cost_gold]
//   You pay.
// * Talk[] to him.
//   You talk.
// - -> END
constexpr const char* kChoices =
    R"ink({"inkVersion":21,"root":[["^The guard waits.","\n","ev","str","^Bribe him ","#","^cost_gold","/#","/str","/ev",{"*":"0.c-0","flg":20},["ev",{"^->":"0.11.$r1"},{"temp=":"$r"},"str",{"->":".^.s"},[{"#n":"$r1"}],"/str","/ev",{"*":"0.c-1","flg":18},{"s":["^Talk",{"->":"$r","var":true},null]}],{"c-0":["\n","^You pay.","\n",{"->":"0.g-0"},{"#f":5}],"c-1":["ev",{"^->":"0.c-1.$r2"},"/ev",{"temp=":"$r"},{"->":"0.11.s"},[{"#n":"$r2"}],"^ to him.","\n","^You talk.","\n",{"->":"0.g-0"},{"#f":5}],"g-0":["end",["done",{"#n":"g-1"}],null]}],"done",null],"listDefs":{}})ink";

TEST(InkStoryChoicesTest, ListsChoicesWithIndexAndTags) {
    auto story = Load(kChoices);
    EXPECT_EQ(story->ContinueMaximally(), "The guard waits.\n");
    const auto& choices = story->CurrentChoices();
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0].text, "Bribe him");
    EXPECT_EQ(choices[0].index, 0);
    EXPECT_THAT(choices[0].tags, ElementsAre("cost_gold"));
    EXPECT_EQ(choices[1].text, "Talk");
    EXPECT_EQ(choices[1].index, 1);
    EXPECT_THAT(choices[1].tags, IsEmpty());
}

TEST(InkStoryChoicesTest, TextRewrittenByTheGameStaysUntilTheChoicesChange) {
    auto story = Load(kChoices);
    story->ContinueMaximally();
    ASSERT_TRUE(story->SetChoiceText(1, "Talk (costs nothing)"));
    EXPECT_FALSE(story->SetChoiceText(2, "no such choice"));
    EXPECT_EQ(story->CurrentChoices()[1].text, "Talk (costs nothing)");
    EXPECT_EQ(story->CurrentChoices()[0].text, "Bribe him");
    EXPECT_EQ(story->VisitCountAtPathString("0.c-1"), 0);
    ASSERT_TRUE(story->ChooseChoiceIndex(1));
    EXPECT_EQ(story->VisitCountAtPathString("0.c-1"), 1);
    EXPECT_EQ(story->VisitCountAtPathString("0.c-0"), 0);
    // The story's own output of the choice is untouched by the rewrite.
    EXPECT_EQ(story->ContinueMaximally(), "Talk to him.\nYou talk.\n");
    EXPECT_THAT(story->CurrentChoices(), IsEmpty());
}

TEST(InkStoryChoicesTest, AnOutOfRangeChoiceIsRefusedAndTheStoryGoesOn) {
    auto story = Load(kChoices);
    story->ContinueMaximally();
    LogCapture cap;
    EXPECT_FALSE(story->ChooseChoiceIndex(5));
    EXPECT_FALSE(story->ChooseChoiceIndex(-1));
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "out of range"));
    ASSERT_TRUE(story->ChooseChoiceIndex(0));
    EXPECT_EQ(story->ContinueMaximally(), "You pay.\n");
    EXPECT_TRUE(story->Errors().empty());
}

struct Ending {
    const char* name;
    const char* json;
    const char* text;
    bool reportsError;
};

void PrintTo(const Ending& value, std::ostream* os) { *os << value.name; }

class InkStoryEndingTest : public ::testing::TestWithParam<Ending> {};

// Whichever way a story stops, the game sees no line left and no choice to make.
TEST_P(InkStoryEndingTest, StopsWithNothingLeftToChoose) {
    auto story = Load(GetParam().json);
    EXPECT_EQ(story->ContinueMaximally(), GetParam().text);
    EXPECT_FALSE(story->CanContinue());
    EXPECT_THAT(story->CurrentChoices(), IsEmpty());
    EXPECT_EQ(story->HasError(), GetParam().reportsError);
    if (GetParam().reportsError) {
        EXPECT_NE(story->Errors()[0].find("ran out of content"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Endings, InkStoryEndingTest,
    ::testing::Values(
        // Start / -> dead / == dead / Nothing here.   (no DONE: a loose end)
        Ending{
            "LooseEndInAKnot",
            R"ink({"inkVersion":21,"root":[["^Start","\n",{"->":"dead"},["done",{"#n":"g-0"}],null],"done",{"dead":["^Nothing here.","\n",null]}],"listDefs":{}})ink",
            "Start\nNothing here.\n", true},
        Ending{
            "Done",
            R"ink({"inkVersion":21,"root":[["^Start","\n","done",null],"done",null],"listDefs":{}})ink",
            "Start\n", false},
        Ending{
            "End",
            R"ink({"inkVersion":21,"root":[["^Start","\n","end",null],"done",null],"listDefs":{}})ink",
            "Start\n", false},
        // VAR open = false / Start / * {open} [Enter] -> DONE
        Ending{
            "EveryChoiceClosed",
            R"ink({"inkVersion":21,"root":[["^Start","\n","ev","str","^Enter","/str",{"VAR?":"open"},"/ev",{"*":"0.c-0","flg":21},{"c-0":["^ ","done","\n",{"->":"0.g-0"},{"#f":5}],"g-0":["done",null]}],"done",{"global decl":["ev",false,{"VAR=":"open"},"/ev","end",null]}],"listDefs":{}})ink",
            "Start\n", false}),
    [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

// EXTERNAL roll(sides)
// EXTERNAL mood()
// You roll {roll(6)} and feel {mood()}.
// -> END
// == function roll(sides)
// ~ return sides
// == function mood
// ~ return "calm"
constexpr const char* kExternal =
    R"ink({"inkVersion":21,"root":[["^You roll ","ev",6,{"x()":"roll","exArgs":1},"out","/ev","^ and feel ","ev",{"x()":"mood"},"out","/ev","^.","\n","end",["done",{"#n":"g-0"}],null],"done",{"roll":[{"temp=":"sides"},"ev",{"VAR?":"sides"},"/ev","~ret",null],"mood":["ev","str","^calm","/str","/ev","~ret",null]}],"listDefs":{}})ink";

TEST(InkStoryExternalFunctionTest, BoundFunctionsRunInPlaceOfTheirInkFallbacks) {
    auto story = Load(kExternal);
    std::vector<VariableValue> args;
    story->BindExternalFunction("roll", [&args](std::span<const VariableValue> a) {
        args.assign(a.begin(), a.end());
        return std::optional<VariableValue>(4);
    });
    EXPECT_EQ(story->ContinueMaximally(), "You roll 4 and feel calm.\n");
    EXPECT_THAT(args, ElementsAre(VariableValue(6)));
    EXPECT_TRUE(story->Errors().empty());
}

TEST(InkStoryExternalFunctionTest, UnboundFunctionsFailWhenFallbacksAreOff) {
    auto story = Load(kExternal);
    story->SetAllowExternalFunctionFallbacks(false);
    story->BindExternalFunction(
        "roll", [](std::span<const VariableValue>) { return std::optional<VariableValue>(1); });
    story->ContinueMaximally();
    ASSERT_TRUE(story->HasError());
    EXPECT_NE(story->Errors()[0].find("'mood'"), std::string::npos) << story->Errors()[0];
}

// VAR n = 0 / -> loop / == loop / ~ n++ / {shuffle: A|B|C|D|E} {RANDOM(1, 100)} / {n < 8: -> loop}
// / -> END
constexpr const char* kShuffle =
    R"ink({"inkVersion":21,"root":[[{"->":"loop"},["done",{"#n":"g-0"}],null],"done",{"loop":["ev",{"VAR?":"n"},1,"+",{"VAR=":"n","re":true},"/ev",["ev","visit",5,"seq","/ev","ev","du",0,"==","/ev",{"->":".^.s0","c":true},"ev","du",1,"==","/ev",{"->":".^.s1","c":true},"ev","du",2,"==","/ev",{"->":".^.s2","c":true},"ev","du",3,"==","/ev",{"->":".^.s3","c":true},"ev","du",4,"==","/ev",{"->":".^.s4","c":true},"nop",{"s0":["pop","^ A",{"->":".^.^.35"},null],"s1":["pop","^B",{"->":".^.^.35"},null],"s2":["pop","^C",{"->":".^.^.35"},null],"s3":["pop","^D",{"->":".^.^.35"},null],"s4":["pop","^E",{"->":".^.^.35"},null],"#f":5}],"^ ","ev",1,100,"rnd","out","/ev","\n","ev",{"VAR?":"n"},8,"<","/ev",[{"->":".^.b","c":true},{"b":["^ ",{"->":"loop"},{"->":"loop.21"},null]}],"nop","\n","end",null],"global decl":["ev",0,{"VAR=":"n"},"/ev","end",null]}],"listDefs":{}})ink";

TEST(InkStoryRandomTest, TheSameSeedReplaysShufflesAndRandomNumbers) {
    auto PlayWithSeed = [](int seed) {
        auto story = Load(kShuffle);
        story->SetRandomSeed(seed);
        return story->ContinueMaximally();
    };
    const std::string first = PlayWithSeed(7);
    EXPECT_EQ(first, PlayWithSeed(7));
    EXPECT_NE(first, PlayWithSeed(8));
    // Eight passes through a five-way shuffle: each letter appears in the first five.
    std::string letters;
    for (size_t i = 0; i < first.size(); ++i) {
        if (first[i] >= 'A' && first[i] <= 'E' && (i == 0 || first[i - 1] == '\n'))
            letters += first[i];
    }
    ASSERT_EQ(letters.size(), 8u) << first;
    std::string firstFive = letters.substr(0, 5);
    std::sort(firstFive.begin(), firstFive.end());
    EXPECT_EQ(firstFive, "ABCDE");
}

struct Runaway {
    const char* name;
    const char* json;
    uint64_t maxSteps;
    size_t maxText;
    const char* line;
    const char* errorFragment;
};

void PrintTo(const Runaway& value, std::ostream* os) { *os << value.name; }

class InkRunawayStoryTest : public ::testing::TestWithParam<Runaway> {};

// Each line is finished quickly, so only the bounds of the whole ContinueMaximally stop these.
// The story stops on a line boundary: what was returned, the current line and the variables
// agree, and the story stays readable for the game's error handling.
TEST_P(InkRunawayStoryTest, StopsWithAnErrorNamingTheLoopAndStaysReadable) {
    auto story = Load(GetParam().json);
    story->SetContinueMaximallyLimits(GetParam().maxSteps, GetParam().maxText);
    LogCapture cap;
    const std::string text = story->ContinueMaximally();
    ASSERT_EQ(story->Errors().size(), 1u);
    EXPECT_THAT(story->Errors()[0], ::testing::HasSubstr("(loop"));
    EXPECT_THAT(story->Errors()[0], ::testing::HasSubstr(GetParam().errorFragment));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, GetParam().errorFragment));
    EXPECT_FALSE(story->CanContinue());
    EXPECT_THAT(story->CurrentChoices(), IsEmpty());
    const std::string line = GetParam().line;
    const auto lines = static_cast<int>(text.size() / line.size());
    ASSERT_GT(lines, 0);
    EXPECT_LE(text.size(), GetParam().maxText + line.size());
    std::string expected;
    for (int i = 0; i < lines; ++i) expected += line;
    EXPECT_EQ(text, expected);
    EXPECT_EQ(story->CurrentText(), line);
    EXPECT_EQ(story->VariablesState().GetInt("lines"), lines);
    EXPECT_EQ(story->ContinueMaximally(), "");
    EXPECT_EQ(story->Continue(), "");
    EXPECT_EQ(story->Errors().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Stories, InkRunawayStoryTest,
    ::testing::Values(
        // VAR lines = 0 / -> loop / == loop / ~ lines++ / spam / -> loop
        Runaway{
            "ShortLineAfterShortLine",
            R"ink({"inkVersion":21,"root":[[{"->":"loop"},["done",{"#n":"g-0"}],null],"done",{"loop":["ev",{"VAR?":"lines"},1,"+",{"VAR=":"lines","re":true},"/ev","^spam","\n",{"->":".^"},null],"global decl":["ev",0,{"VAR=":"lines"},"/ev","end",null]}],"listDefs":{}})ink",
            1'000'000, 100, "spam\n",
            "wrote more than 100 bytes of text without reaching a choice or an end"},
        // VAR lines = 0 / -> loop / == loop / ~ temp i = 0 / - (count) / ~ i++ /
        // {i < 1000:-> count} / ~ lines++ / busy / -> loop
        Runaway{
            "BusyLineAfterBusyLine",
            R"ink({"inkVersion":21,"root":[[{"->":"loop"},["done",{"#n":"g-0"}],null],"done",{"loop":[["ev",0,"/ev",{"temp=":"i"},["ev",{"VAR?":"i"},1,"+",{"temp=":"i","re":true},"/ev","ev",{"VAR?":"i"},1000,"<","/ev",[{"->":".^.b","c":true},{"b":[{"->":".^.^.^"},{"->":".^.^.^.12"},null]}],"nop","\n","ev",{"VAR?":"lines"},1,"+",{"VAR=":"lines","re":true},"/ev","^busy","\n",{"->":"loop"},{"#n":"count"}],null],null],"global decl":["ev",0,{"VAR=":"lines"},"/ev","end",null]}],"listDefs":{}})ink",
            20'000, 1u << 20, "busy\n",
            "took more than 20000 steps without reaching a choice or an end"}),
    [](const ::testing::TestParamInfo<Runaway>& info) { return std::string(info.param.name); });

}  // namespace
