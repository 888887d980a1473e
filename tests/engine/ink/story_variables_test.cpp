#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ink/Story.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::ink::Story;
using engine::ink::VariableValue;

// VAR gold = 5
// VAR ratio = 0.5
// VAR title = "Ada"
// VAR brave = true
// Gold {gold}, ratio {ratio}, {title}, brave {brave}.
// * [Go on]
// - Gold {gold}, ratio {ratio}, {title}, brave {brave}.
// -> END
constexpr const char* kVariables =
    R"ink({"inkVersion":21,"root":[["^Gold ","ev",{"VAR?":"gold"},"out","/ev","^, ratio ","ev",{"VAR?":"ratio"},"out","/ev","^, ","ev",{"VAR?":"title"},"out","/ev","^, brave ","ev",{"VAR?":"brave"},"out","/ev","^.","\n","ev","str","^Go on","/str","/ev",{"*":"0.c-0","flg":20},{"c-0":["\n",{"->":"0.g-0"},{"#f":5}],"g-0":["^Gold ","ev",{"VAR?":"gold"},"out","/ev","^, ratio ","ev",{"VAR?":"ratio"},"out","/ev","^, ","ev",{"VAR?":"title"},"out","/ev","^, brave ","ev",{"VAR?":"brave"},"out","/ev","^.","\n","end",["done",{"#n":"g-1"}],null]}],"done",{"global decl":["ev",5,{"VAR=":"gold"},0.5,{"VAR=":"ratio"},"str","^Ada","/str",{"VAR=":"title"},true,{"VAR=":"brave"},"/ev","end",null]}],"listDefs":{}})ink";

class InkStoryVariablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        story = Story::FromJson(kVariables);
        ASSERT_TRUE(story->Errors().empty());
    }
    std::unique_ptr<Story> story;
};

TEST_F(InkStoryVariablesTest, DeclaredValuesReadBackWithTheirTypes) {
    auto& vars = story->VariablesState();
    EXPECT_EQ(vars.GetInt("gold"), 5);
    EXPECT_EQ(vars.GetFloat("ratio"), 0.5f);
    EXPECT_EQ(vars.GetString("title"), "Ada");
    EXPECT_EQ(vars.GetBool("brave"), true);
    EXPECT_EQ(vars.Get("gold"), VariableValue(5));
    // A typed read of the wrong type gives nothing rather than a converted value.
    EXPECT_FALSE(vars.GetInt("title").has_value());
    EXPECT_FALSE(vars.GetBool("gold").has_value());
    EXPECT_EQ(vars.GetFloat("gold"), 5.0f);
}

TEST_F(InkStoryVariablesTest, UndeclaredNamesReadAsNothingAndCannotBeSet) {
    LogCapture cap;
    auto& vars = story->VariablesState();
    EXPECT_FALSE(vars.Get("silver").has_value());
    EXPECT_FALSE(vars.GetInt("silver").has_value());
    EXPECT_FALSE(vars.Get("").has_value());
    EXPECT_FALSE(vars.SetInt("silver", 3));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Cannot assign to a variable (silver)"));
    EXPECT_FALSE(vars.Get("silver").has_value());
    EXPECT_TRUE(story->CanContinue());
}

TEST_F(InkStoryVariablesTest, ValuesSetBetweenContinuesAreWhatTheStoryPrints) {
    EXPECT_EQ(story->Continue(), "Gold 5, ratio 0.5, Ada, brave true.\n");
    auto& vars = story->VariablesState();
    EXPECT_TRUE(vars.SetInt("gold", 12));
    EXPECT_TRUE(vars.SetFloat("ratio", 2.25f));
    EXPECT_TRUE(vars.SetString("title", "Bo"));
    EXPECT_TRUE(vars.SetBool("brave", false));
    ASSERT_EQ(story->CurrentChoices().size(), 1u);
    ASSERT_TRUE(story->ChooseChoiceIndex(0));
    EXPECT_EQ(story->ContinueMaximally(), "Gold 12, ratio 2.25, Bo, brave false.\n");
    EXPECT_TRUE(story->Errors().empty());
}

TEST_F(InkStoryVariablesTest, SettingAnotherTypeReplacesTheValue) {
    auto& vars = story->VariablesState();
    EXPECT_TRUE(vars.SetString("gold", "plenty"));
    EXPECT_EQ(vars.GetString("gold"), "plenty");
    EXPECT_FALSE(vars.GetInt("gold").has_value());
    EXPECT_TRUE(vars.SetInt("brave", 0));
    EXPECT_EQ(story->Continue(), "Gold plenty, ratio 0.5, Ada, brave 0.\n");
}

// VAR heat = 0
// ~ heat = 1
// Line one.
// ~ heat = 2
// ~ heat = 3
// Line two.
// -> END
constexpr const char* kObserved =
    R"ink({"inkVersion":21,"root":[["ev",1,"/ev",{"VAR=":"heat","re":true},"^Line one.","\n","ev",2,"/ev",{"VAR=":"heat","re":true},"ev",3,"/ev",{"VAR=":"heat","re":true},"^Line two.","\n","end",["done",{"#n":"g-0"}],null],"done",{"global decl":["ev",0,{"VAR=":"heat"},"/ev","end",null]}],"listDefs":{}})ink";

TEST(InkStoryVariableObserverTest, ReportsEachChangedVariableOncePerContinueWithItsFinalValue) {
    engine::Log::SetEcho(false);
    auto story = Story::FromJson(kObserved);
    std::vector<std::pair<std::string, VariableValue>> seen;
    story->ObserveVariable("heat", [&seen](const std::string& name, const VariableValue& v) {
        seen.emplace_back(name, v);
    });
    story->Continue();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], std::make_pair(std::string("heat"), VariableValue(1)));
    story->Continue();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].second, VariableValue(3));
    story->VariablesState().SetInt("heat", 9);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].second, VariableValue(9));
}

}  // namespace
