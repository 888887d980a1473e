#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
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

struct RefCase {
    const char* name;
    const char* json;
    const char* text;
};

void PrintTo(const RefCase& value, std::ostream* os) { *os << value.name; }

class InkReferenceParameterTest : public ::testing::TestWithParam<RefCase> {};

// A pointer resolves to the variable in the frame it was taken in, however often it is handed
// on, and whatever the parameters it passes through are called.
TEST_P(InkReferenceParameterTest, ChangesReachTheCallersVariable) {
    engine::Log::SetEcho(false);
    auto story = Story::FromJson(GetParam().json);
    ASSERT_TRUE(story->Errors().empty());
    EXPECT_EQ(story->ContinueMaximally(), GetParam().text);
    EXPECT_TRUE(story->Errors().empty()) << story->Errors()[0];
    EXPECT_TRUE(story->Warnings().empty()) << story->Warnings()[0];
}

INSTANTIATE_TEST_SUITE_P(
    Stories, InkReferenceParameterTest,
    ::testing::Values(
        // ~ temp scene = 0 / -> Start(scene) / === Start(ref scene) / ~ scene++ /
        // Scene {scene}. / -> END
        RefCase{
            "TemporaryIntoAKnotParameterOfTheSameName",
            R"ink({"inkVersion":21,"root":[["ev",0,"/ev",{"temp=":"scene"},"ev",{"^var":"scene","ci":-1},"/ev",{"->":"Start"},["done",{"#n":"g-0"}],null],"done",{"Start":[{"temp=":"scene"},"ev",{"VAR?":"scene"},1,"+",{"temp=":"scene","re":true},"/ev","^Scene ","ev",{"VAR?":"scene"},"out","/ev","^.","\n","end",null],"global decl":["ev","/ev","end",null]}],"listDefs":{}})ink",
            "Scene 1.\n"},
        // ~ temp n = 1 / -> first(n) / === first(ref n) / ~ n += 1 / -> second(n) /
        // === second(ref n) / ~ n = n * 10 / ~ outer(n) / N is {n}. / -> END /
        // === function outer(ref n) / ~ n += 3 / ~ inner(n) /
        // === function inner(ref n) / ~ n = n * 2
        RefCase{
            "PassedOnThroughTwoKnotsAndTwoFunctions",
            R"ink({"inkVersion":21,"root":[["ev",1,"/ev",{"temp=":"n"},"ev",{"^var":"n","ci":-1},"/ev",{"->":"first"},["done",{"#n":"g-0"}],null],"done",{"first":[{"temp=":"n"},"ev",{"VAR?":"n"},1,"+",{"temp=":"n","re":true},"/ev","ev",{"^var":"n","ci":-1},"/ev",{"->":"second"},null],"second":[{"temp=":"n"},"ev",{"VAR?":"n"},10,"*","/ev",{"temp=":"n","re":true},"ev",{"^var":"n","ci":-1},{"f()":"outer"},"pop","/ev","\n","^N is ","ev",{"VAR?":"n"},"out","/ev","^.","\n","end",null],"outer":[{"temp=":"n"},"ev",{"VAR?":"n"},3,"+",{"temp=":"n","re":true},"/ev","ev",{"^var":"n","ci":-1},{"f()":"inner"},"pop","/ev","\n",null],"inner":[{"temp=":"n"},"ev",{"VAR?":"n"},2,"*","/ev",{"temp=":"n","re":true},null],"global decl":["ev","/ev","end",null]}],"listDefs":{}})ink",
            "N is 46.\n"},
        // ~ temp x = 1 / -> T(x) -> / Back {x}. / -> END / === T(ref x) / ~ x += 1 / -> K(x) /
        // === K(ref x) / ~ x = x * 5 / In {x}. / ->->
        RefCase{
            "FromATunnelIntoAKnot",
            R"ink({"inkVersion":21,"root":[["ev",1,"/ev",{"temp=":"x"},"ev",{"^var":"x","ci":-1},"/ev",{"->t->":"T"},"^Back ","ev",{"VAR?":"x"},"out","/ev","^.","\n","end",["done",{"#n":"g-0"}],null],"done",{"T":[{"temp=":"x"},"ev",{"VAR?":"x"},1,"+",{"temp=":"x","re":true},"/ev","ev",{"^var":"x","ci":-1},"/ev",{"->":"K"},null],"K":[{"temp=":"x"},"ev",{"VAR?":"x"},5,"*","/ev",{"temp=":"x","re":true},"^In ","ev",{"VAR?":"x"},"out","/ev","^.","\n","ev","void","/ev","->->",null],"global decl":["ev","/ev","end",null]}],"listDefs":{}})ink",
            "In 10.\nBack 10.\n"},
        // VAR g = 1 / -> twice(g) / === twice(ref h) / ~ h = h * 2 / ~ bump(h) /
        // G is {g}, {h}. / -> END / === function bump(ref v) / ~ v += 1
        RefCase{
            "GlobalIntoAKnotAndOnIntoAFunction",
            R"ink({"inkVersion":21,"root":[["ev",{"^var":"g","ci":-1},"/ev",{"->":"twice"},["done",{"#n":"g-0"}],null],"done",{"twice":[{"temp=":"h"},"ev",{"VAR?":"h"},2,"*","/ev",{"temp=":"h","re":true},"ev",{"^var":"h","ci":-1},{"f()":"bump"},"pop","/ev","\n","^G is ","ev",{"VAR?":"g"},"out","/ev","^, ","ev",{"VAR?":"h"},"out","/ev","^.","\n","end",null],"bump":[{"temp=":"v"},"ev",{"VAR?":"v"},1,"+",{"temp=":"v","re":true},"/ev",null],"global decl":["ev",1,{"VAR=":"g"},"/ev","end",null]}],"listDefs":{}})ink",
            "G is 3, 3.\n"}),
    [](const ::testing::TestParamInfo<RefCase>& info) { return std::string(info.param.name); });

}  // namespace
