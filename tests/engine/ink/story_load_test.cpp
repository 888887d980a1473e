#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ink/Story.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::ink::Story;

struct BadFile {
    const char* name;
    std::string json;
    const char* errorFragment;
};

void PrintTo(const BadFile& value, std::ostream* os) { *os << value.name; }

class InkBadStoryFileTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(InkBadStoryFileTest, IsReportedAsAnErrorAndNeverPlays) {
    engine::Log::SetEcho(false);
    LogCapture cap;
    auto story = Story::FromJson(GetParam().json);
    ASSERT_NE(story, nullptr);
    EXPECT_FALSE(story->CanContinue());
    ASSERT_EQ(story->Errors().size(), 1u);
    EXPECT_NE(story->Errors()[0].find(GetParam().errorFragment), std::string::npos)
        << story->Errors()[0];
    EXPECT_TRUE(cap.Contains(LogLevel::Error, GetParam().errorFragment));
    EXPECT_EQ(story->Continue(), "");
    EXPECT_TRUE(story->CurrentChoices().empty());
    EXPECT_FALSE(story->ChooseChoiceIndex(0));
    EXPECT_FALSE(story->VariablesState().Get("x").has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Files, InkBadStoryFileTest,
    ::testing::Values(
        BadFile{"TruncatedJson", R"({"inkVersion":21,"root":[["^Hi")", "Malformed story JSON"},
        BadFile{"NotJsonAtAll", "once upon a time", "Malformed story JSON"},
        BadFile{"OlderVersion", R"({"inkVersion":17,"root":[["^Hi","\n",null],"done",null]})",
                "Unsupported ink version 17"},
        BadFile{"NewerVersion", R"({"inkVersion":22,"root":[["^Hi","\n",null],"done",null]})",
                "Unsupported ink version 22"},
        BadFile{"NoVersion", R"({"root":[["^Hi","\n",null],"done",null]})",
                "ink version number not found"},
        BadFile{"NoRoot", R"({"inkVersion":21})", "Root node for ink not found"},
        BadFile{"UnknownCommand",
                R"({"inkVersion":21,"root":[["^Hi","frobnicate",null],"done",null]})",
                "Unknown token 'frobnicate'"},
        BadFile{
            "UnknownListItem",
            R"({"inkVersion":21,"root":[["ev",{"list":{"Ghost.boo":1}},"out","/ev",null],"done",null],"listDefs":{}})",
            "unknown item 'Ghost.boo'"},
        BadFile{
            "NestingBomb",
            "{\"inkVersion\":21,\"root\":" + std::string(5000, '[') + std::string(5000, ']') + "}",
            "nested too deeply"}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

struct FormatVersion {
    int version;
    const char* json;
    const char* textBeforeChoice;
    bool warnsToRecompile;
};

void PrintTo(const FormatVersion& value, std::ostream* os) { *os << "V" << value.version; }

class InkFormatVersionTest : public ::testing::TestWithParam<FormatVersion> {};

// VAR flag = true
// Hello. #greeting
// {7 / 2} {7 / 2.0} {"a" + "b"} {"x" == "x"}
// {1 + 2.5} {"n" + 3} {flag + 1} {flag} {flag: yes}
// * [Go on]
//   Gone.
//   -> END
// as each compiler wrote it: before 21 a tag is one {"#": ...} object, before 20 true is 1, the
// older C# compilers keep 2.0 a float (the current one writes 2, so 21 divides by 2.5), and
// version 18 and 19 point the choice at its content relatively. The conditional returns to a
// "nop".
TEST_P(InkFormatVersionTest, PlaysTextChoicesEvaluationAndCoercions) {
    engine::Log::SetEcho(false);
    LogCapture cap;
    auto story = Story::FromJson(GetParam().json);
    ASSERT_TRUE(story->Errors().empty()) << story->Errors()[0];
    EXPECT_EQ(story->Continue(), "Hello.\n");
    EXPECT_EQ(story->CurrentTags(), std::vector<std::string>{"greeting"});
    EXPECT_EQ("Hello.\n" + story->ContinueMaximally(), GetParam().textBeforeChoice);
    ASSERT_EQ(story->CurrentChoices().size(), 1u);
    EXPECT_EQ(story->CurrentChoices()[0].text, "Go on");
    ASSERT_TRUE(story->ChooseChoiceIndex(0));
    EXPECT_EQ(story->ContinueMaximally(), "Gone.\n");
    EXPECT_FALSE(story->CanContinue());
    EXPECT_TRUE(story->Errors().empty());
    const std::string version = "ink version " + std::to_string(GetParam().version);
    if (GetParam().warnsToRecompile) {
        ASSERT_EQ(story->Warnings().size(), 1u);
        EXPECT_NE(story->Warnings()[0].find(version), std::string::npos) << story->Warnings()[0];
        EXPECT_TRUE(cap.Contains(LogLevel::Warning, version));
    } else {
        EXPECT_TRUE(story->Warnings().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Versions, InkFormatVersionTest,
    ::testing::Values(
        FormatVersion{
            18,
            R"ink({"inkVersion":18,"root":[["^Hello. ",{"#":"greeting"},"\n","ev",7,2,"/","out","/ev","^ ","ev",7,2.0,"/","out","/ev","^ ","ev","str","^a","/str","str","^b","/str","+","out","/ev","^ ","ev","str","^x","/str","str","^x","/str","==","out","/ev","\n","ev",1,2.5,"+","out","/ev","^ ","ev","str","^n","/str",3,"+","out","/ev","^ ","ev",{"VAR?":"flag"},1,"+","out","/ev","^ ","ev",{"VAR?":"flag"},"out","/ev","^ ","ev",{"VAR?":"flag"},"/ev",[{"->":".^.b","c":true},{"b":["^ yes",{"->":"0.71"},null]}],"nop","\n","ev","str","^Go on","/str","/ev",{"*":".^.c-0","flg":20},{"c-0":["\n","^Gone.","\n","end",{"->":"0.g-0"},{"#f":5}],"g-0":["done",null]}],"done",{"global decl":["ev",1,{"VAR=":"flag"},"/ev","end",null]}],"listDefs":{}})ink",
            "Hello.\n3 3.5 ab true\n3.5 n3 2 1 yes\n", true},
        FormatVersion{
            19,
            R"ink({"inkVersion":19,"root":[["^Hello. ",{"#":"greeting"},"\n","ev",7,2,"/","out","/ev","^ ","ev",7,2.0,"/","out","/ev","^ ","ev","str","^a","/str","str","^b","/str","+","out","/ev","^ ","ev","str","^x","/str","str","^x","/str","==","out","/ev","\n","ev",1,2.5,"+","out","/ev","^ ","ev","str","^n","/str",3,"+","out","/ev","^ ","ev",{"VAR?":"flag"},1,"+","out","/ev","^ ","ev",{"VAR?":"flag"},"out","/ev","^ ","ev",{"VAR?":"flag"},"/ev",[{"->":".^.b","c":true},{"b":["^ yes",{"->":"0.71"},null]}],"nop","\n","ev","str","^Go on","/str","/ev",{"*":".^.c-0","flg":20},{"c-0":["\n","^Gone.","\n","end",{"->":"0.g-0"},{"#f":5}],"g-0":["done",null]}],"done",{"global decl":["ev",1,{"VAR=":"flag"},"/ev","end",null]}],"listDefs":{}})ink",
            "Hello.\n3 3.5 ab true\n3.5 n3 2 1 yes\n", true},
        FormatVersion{
            20,
            R"ink({"inkVersion":20,"root":[["^Hello. ",{"#":"greeting"},"\n","ev",7,2,"/","out","/ev","^ ","ev",7,2.0,"/","out","/ev","^ ","ev","str","^a","/str","str","^b","/str","+","out","/ev","^ ","ev","str","^x","/str","str","^x","/str","==","out","/ev","\n","ev",1,2.5,"+","out","/ev","^ ","ev","str","^n","/str",3,"+","out","/ev","^ ","ev",{"VAR?":"flag"},1,"+","out","/ev","^ ","ev",{"VAR?":"flag"},"out","/ev","^ ","ev",{"VAR?":"flag"},"/ev",[{"->":".^.b","c":true},{"b":["^ yes",{"->":"0.71"},null]}],"nop","\n","ev","str","^Go on","/str","/ev",{"*":"0.c-0","flg":20},{"c-0":["\n","^Gone.","\n","end",{"->":"0.g-0"},{"#f":5}],"g-0":["done",null]}],"done",{"global decl":["ev",true,{"VAR=":"flag"},"/ev","end",null]}],"listDefs":{}})ink",
            "Hello.\n3 3.5 ab true\n3.5 n3 2 true yes\n", true},
        FormatVersion{21,
                      R"ink({"inkVersion":21,"root":[["^Hello. ","#","^greeting","/#","\n","ev",7,2,"/","out","/ev","^ ","ev",7,2.5,"/","out","/ev","^ ","ev","str","^a","/str","str","^b","/str","+","out","/ev","^ ","ev","str","^x","/str","str","^x","/str","==","out","/ev","\n","ev",1,2.5,"+","out","/ev","^ ","ev","str","^n","/str",3,"+","out","/ev","^ ","ev",{"VAR?":"flag"},1,"+","out","/ev","^ ","ev",{"VAR?":"flag"},"out","/ev","^ ","ev",{"VAR?":"flag"},"/ev",[{"->":".^.b","c":true},{"b":["^ yes",{"->":"0.73"},null]}],"nop","\n","ev","str","^Go on","/str","/ev",{"*":"0.c-0","flg":20},{"c-0":["\n","^Gone.","\n","end",{"->":"0.g-0"},{"#f":5}],"g-0":["done",null]}],"done",{"global decl":["ev",true,{"VAR=":"flag"},"/ev","end",null]}],"listDefs":{}})ink",
                      "Hello.\n3 2.8 ab true\n3.5 n3 2 true yes\n", false}),
    [](const ::testing::TestParamInfo<FormatVersion>& info) {
        return "V" + std::to_string(info.param.version);
    });

struct BrokenStory {
    const char* name;
    const char* json;
    const char* lineBeforeError;
    const char* errorFragment;
};

void PrintTo(const BrokenStory& value, std::ostream* os) { *os << value.name; }

class InkRuntimeErrorTest : public ::testing::TestWithParam<BrokenStory> {};

// The line before the fault is still delivered; the fault stops the story with an error line.
TEST_P(InkRuntimeErrorTest, StopsTheStoryWithAnErrorLine) {
    engine::Log::SetEcho(false);
    LogCapture cap;
    auto story = Story::FromJson(GetParam().json);
    ASSERT_TRUE(story->Errors().empty());
    story->SetStepLimit(100000);
    EXPECT_EQ(story->ContinueMaximally(), GetParam().lineBeforeError);
    EXPECT_FALSE(story->CanContinue());
    ASSERT_EQ(story->Errors().size(), 1u);
    EXPECT_NE(story->Errors()[0].find(GetParam().errorFragment), std::string::npos)
        << story->Errors()[0];
    EXPECT_EQ(cap.Count(LogLevel::Error), 1u);
    EXPECT_EQ(story->Continue(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Stories, InkRuntimeErrorTest,
    ::testing::Values(
        BrokenStory{
            "DivertToMissingPath",
            R"ink({"inkVersion":21,"root":[["^Hi","\n",{"->":"nowhere.at.all"},["done",{"#n":"g-0"}],null],"done",null],"listDefs":{}})ink",
            "Hi\n", "Divert target not found: nowhere.at.all"},
        BrokenStory{
            "DivertThroughAVariableHoldingANumber",
            R"ink({"inkVersion":21,"root":[["^Hi","\n",{"->":"x","var":true},["done",{"#n":"g-0"}],null],"done",{"global decl":["ev",0,{"VAR=":"x"},"/ev","end",null]}],"listDefs":{}})ink",
            "Hi\n", "didn't contain a divert target, it was empty/null (the value 0)."},
        BrokenStory{
            "FunctionCallToMissingKnot",
            R"ink({"inkVersion":21,"root":[["^Hi","\n","ev",{"f()":"gone"},"out","/ev","\n",["done",{"#n":"g-0"}],null],"done",null],"listDefs":{}})ink",
            "Hi\n", "Divert target not found: gone"},
        BrokenStory{
            "DivisionByZero",
            R"ink({"inkVersion":21,"root":[["^Hi","\n","ev",1,0,"/","out","/ev","\n",["done",{"#n":"g-0"}],null],"done",null],"listDefs":{}})ink",
            "Hi\n", "Division by zero"},
        BrokenStory{
            "PopFromEmptyStack",
            R"ink({"inkVersion":21,"root":[["^Hi","\n","ev","+","/ev",["done",{"#n":"g-0"}],null],"done",null],"listDefs":{}})ink",
            "Hi\n", "empty evaluation stack"},
        BrokenStory{
            "EndlessLoopWithoutText",
            R"ink({"inkVersion":21,"root":[["^Hi","\n",{"->":"loop"},null],"done",{"loop":[{"->":"loop"},null]}],"listDefs":{}})ink",
            "Hi\n", "ran too long"},
        // Two temporaries pointing at each other, which no compiler writes.
        BrokenStory{
            "VariablePointersInACycle",
            R"ink({"inkVersion":21,"root":[["^Hi","\n","ev",0,"/ev",{"temp=":"a"},"ev",{"^var":"a","ci":1},"/ev",{"temp=":"b"},"ev",{"^var":"b","ci":1},"/ev",{"temp=":"a","re":true},"ev",{"VAR?":"a"},"out","/ev","\n","done",null],"done",null],"listDefs":{}})ink",
            "Hi\n", "Variable pointers form a loop"}),
    [](const ::testing::TestParamInfo<BrokenStory>& info) { return std::string(info.param.name); });

}  // namespace
