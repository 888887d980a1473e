#include <gtest/gtest.h>

#include <ostream>
#include <string>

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
        BadFile{"OlderVersion", R"({"inkVersion":20,"root":[["^Hi","\n",null],"done",null]})",
                "Unsupported ink version 20"},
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
            "Hi\n", "ran too long"}),
    [](const ::testing::TestParamInfo<BrokenStory>& info) { return std::string(info.param.name); });

}  // namespace
